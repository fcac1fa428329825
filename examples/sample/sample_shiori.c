/*
 * A sample SHIORI module: a starting point for your own.
 *
 * It exports the three functions every module has:
 *   load(dir, len)      the host hands over the module's folder
 *   request(req, &len)  one SHIORI/3.0 request in, one response out
 *   unload()            the host is about to release the module
 *
 * What it answers:
 *   GET version, ownerghostname, craftman, craftmanw   who it is
 *   GET <any other ID> with references                 "<ID>: <Reference0>, <Reference1>, ..."
 *   everything else (NOTIFY, or GET without references) 204 No Content
 * Every answer says "Charset: UTF-8", so the host speaks UTF-8 from then on.
 *
 * Memory: the host gives us blocks we must free, and frees the block we
 * return. On Windows that is GlobalAlloc/GlobalFree, elsewhere malloc/free.
 */
#include <stdlib.h>
#include <string.h>

#ifdef _WIN32
#include <windows.h>
#define EXPORT __declspec(dllexport)
static void *block_alloc(size_t n) { return (void *)GlobalAlloc(GMEM_FIXED, n); }
static void block_free(void *p) { GlobalFree((HGLOBAL)p); }
#else
#define EXPORT __attribute__((visibility("default")))
#define __cdecl
typedef int BOOL;
typedef void *HGLOBAL;
static void *block_alloc(size_t n) { return malloc(n); }
static void block_free(void *p) { free(p); }
#endif

#define MAX_REFERENCES 32

struct request {
  int is_get;
  char id[256];
  const char *refs[MAX_REFERENCES]; /* point into the copied request text */
  size_t ref_lengths[MAX_REFERENCES];
  int ref_count;
};

/* Finds "name: value" lines; requests are short, so a linear scan is plenty. */
static void parse(char *text, size_t size, struct request *req) {
  char *line = text, *end = text + size;
  memset(req, 0, sizeof *req);
  req->is_get = strncmp(text, "GET ", 4) == 0;
  while (line < end) {
    char *eol = strstr(line, "\r\n");
    size_t len = eol ? (size_t)(eol - line) : (size_t)(end - line);
    if (len > 4 && strncmp(line, "ID: ", 4) == 0 && len - 4 < sizeof req->id) {
      memcpy(req->id, line + 4, len - 4);
    } else if (len > 9 && strncmp(line, "Reference", 9) == 0) {
      int n = atoi(line + 9);
      char *colon = strstr(line, ": ");
      if (n >= 0 && n < MAX_REFERENCES && colon && colon < line + len) {
        req->refs[n] = colon + 2;
        req->ref_lengths[n] = (size_t)(line + len - (colon + 2));
        if (n + 1 > req->ref_count) req->ref_count = n + 1;
      }
    }
    if (!eol) break;
    line = eol + 2;
  }
}

static const char *identity(const char *id) {
  if (strcmp(id, "version") == 0) return "1.0.0";
  if (strcmp(id, "ownerghostname") == 0) return "\xE3\x82\xB5\xE3\x83\xB3\xE3\x83\x97\xE3\x83\xAB"; /* サンプル */
  if (strcmp(id, "craftman") == 0) return "palvane sample";
  if (strcmp(id, "craftmanw") == 0) return "\xE3\x83\x91\xE3\x83\xAB\xE3\x83\xB4\xE3\x82\xA1\xE3\x83\xB3"; /* パルヴァン */
  return NULL;
}

/* The value to answer with, malloc'ed; NULL for 204. */
static char *answer(const struct request *req) {
  const char *known = req->is_get ? identity(req->id) : NULL;
  size_t size = strlen(req->id) + 3;
  char *value;
  int i;
  if (known) return strcpy(malloc(strlen(known) + 1), known);
  if (!req->is_get || req->ref_count == 0) return NULL;
  for (i = 0; i < req->ref_count; ++i) size += req->ref_lengths[i] + 2;
  value = malloc(size);
  strcpy(value, req->id);
  strcat(value, ": ");
  for (i = 0; i < req->ref_count; ++i) {
    if (i > 0) strcat(value, ", ");
    if (req->refs[i]) strncat(value, req->refs[i], req->ref_lengths[i]);
  }
  return value;
}

static HGLOBAL respond(const char *text, long *len) {
  size_t n = strlen(text);
  char *block = block_alloc(n);
  if (block) memcpy(block, text, n);
  *len = block ? (long)n : 0;
  return (HGLOBAL)block;
}

EXPORT BOOL __cdecl load(HGLOBAL h, long len) {
  (void)len; /* h holds the folder, len bytes and a zero byte: keep it if you need files */
  block_free(h);
  return 1;
}

EXPORT BOOL __cdecl unload(void) { return 1; }

EXPORT HGLOBAL __cdecl request(HGLOBAL h, long *len) {
  static const char head[] = "SHIORI/3.0 200 OK\r\nCharset: UTF-8\r\nSender: sample\r\nValue: ";
  size_t size = *len > 0 ? (size_t)*len : 0;
  char *text = malloc(size + 1);
  struct request req;
  char *value, *response;
  HGLOBAL out;

  memcpy(text, h, size);
  text[size] = '\0';
  block_free(h);
  parse(text, size, &req);
  value = answer(&req);
  free(text);
  if (!value) return respond("SHIORI/3.0 204 No Content\r\nCharset: UTF-8\r\n\r\n", len);

  response = malloc(sizeof head + strlen(value) + 4);
  strcpy(response, head);
  strcat(response, value);
  strcat(response, "\r\n\r\n");
  out = respond(response, len);
  free(value);
  free(response);
  return out;
}
