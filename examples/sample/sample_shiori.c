/*
 * A sample SHIORI module: a starting point for your own.
 *
 * It exports the three functions every module has:
 *   load(dir, len)      the host hands over the module's folder
 *   request(req, &len)  one SHIORI/3.0 request in, one response out
 *   unload()            the host is about to release the module
 *
 * What it answers, so that a first run shows the common answers:
 *   GET version, ownerghostname, craftman, craftmanw   who it is, in UTF-8
 *   GET OnShiftJIS                                    a Japanese Value in Shift_JIS
 *   GET OnUTF8                                        a Japanese Value in UTF-8
 *   GET <any other ID> with references                "<ID>: <Reference0>, <Reference1>, ..."
 *   everything else (NOTIFY, or GET without references) 204 No Content
 * Each answer names its Charset, and the host speaks that charset from then
 * on; the echo and the 204 keep the charset the request came in.
 *
 * Memory: the host gives us blocks we must free, and frees the block we
 * return. On Windows that is GlobalAlloc/GlobalFree, elsewhere malloc/free.
 * Lengths are a C long on both.
 *
 * On Linux: cc -shared -fPIC -o sample.dll sample_shiori.c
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
  char charset[32];
  const char *refs[MAX_REFERENCES]; /* point into the copied request text */
  size_t ref_lengths[MAX_REFERENCES];
  int ref_count;
};

/* Copies a header's value into a fixed field; a value too long is dropped. */
static void copy_value(char *field, size_t size, const char *value, size_t len) {
  if (len < size) memcpy(field, value, len);
}

/* Finds "name: value" lines; requests are short, so a linear scan is plenty. */
static void parse(char *text, size_t size, struct request *req) {
  char *line = text, *end = text + size;
  memset(req, 0, sizeof *req);
  req->is_get = strncmp(text, "GET ", 4) == 0;
  while (line < end) {
    char *eol = strstr(line, "\r\n");
    size_t len = eol ? (size_t)(eol - line) : (size_t)(end - line);
    if (len > 4 && strncmp(line, "ID: ", 4) == 0) {
      copy_value(req->id, sizeof req->id, line + 4, len - 4);
    } else if (len > 9 && strncmp(line, "Charset: ", 9) == 0) {
      copy_value(req->charset, sizeof req->charset, line + 9, len - 9);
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

struct fixed_answer {
  const char *id, *charset, *value;
};

/* The byte strings are already in the charset named beside them. */
static const struct fixed_answer fixed_answers[] = {
    {"version", "UTF-8", "1.0.0"},
    {"ownerghostname", "UTF-8", "\xE3\x82\xB5\xE3\x83\xB3\xE3\x83\x97\xE3\x83\xAB"}, /* サンプル */
    {"craftman", "UTF-8", "palvane sample"},
    {"craftmanw", "UTF-8",
     "\xE3\x83\x91\xE3\x83\xAB\xE3\x83\xB4\xE3\x82\xA1\xE3\x83\xB3"}, /* パルヴァン */
    /* こんにちは（Shift_JIS） */
    {"OnShiftJIS", "Shift_JIS",
     "\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD\x81\x69"
     "Shift_JIS"
     "\x81\x6A"},
    /* こんにちは（UTF-8） */
    {"OnUTF8", "UTF-8",
     "\xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF\xEF\xBC\x88"
     "UTF-8"
     "\xEF\xBC\x89"},
};

static const struct fixed_answer *fixed(const struct request *req) {
  size_t i;
  if (!req->is_get) return NULL;
  for (i = 0; i < sizeof fixed_answers / sizeof *fixed_answers; ++i) {
    if (strcmp(req->id, fixed_answers[i].id) == 0) return &fixed_answers[i];
  }
  return NULL;
}

/* "<ID>: <Reference0>, <Reference1>, ...", malloc'ed; NULL for 204. */
static char *echo(const struct request *req) {
  size_t size = strlen(req->id) + 3;
  char *value;
  int i;
  if (!req->is_get || req->ref_count == 0) return NULL;
  for (i = 0; i < req->ref_count; ++i) size += req->ref_lengths[i] + 2;
  value = malloc(size);
  if (!value) return NULL;
  strcpy(value, req->id);
  strcat(value, ": ");
  for (i = 0; i < req->ref_count; ++i) {
    if (i > 0) strcat(value, ", ");
    if (req->refs[i]) strncat(value, req->refs[i], req->ref_lengths[i]);
  }
  return value;
}

/* Hands "SHIORI/3.0 <status>\r\nCharset: ...\r\n[Sender and Value]\r\n" to
 * the host in a block it frees; value NULL makes a 204. */
static HGLOBAL respond(const char *charset, const char *value, long *len) {
  const char *status = value ? "200 OK" : "204 No Content";
  size_t n = 64 + strlen(charset) + (value ? strlen(value) : 0); /* the fixed text is under 64 */
  char *block = block_alloc(n);
  if (!block) {
    *len = 0;
    return NULL;
  }
  strcpy(block, "SHIORI/3.0 ");
  strcat(block, status);
  strcat(block, "\r\nCharset: ");
  strcat(block, charset);
  if (value) {
    strcat(block, "\r\nSender: sample\r\nValue: ");
    strcat(block, value);
  }
  strcat(block, "\r\n\r\n");
  *len = (long)strlen(block); /* no terminating zero is needed */
  return (HGLOBAL)block;
}

EXPORT BOOL __cdecl load(HGLOBAL h, long len) {
  (void)len; /* h holds the folder, len bytes and a zero byte: keep it if you need files */
  block_free(h);
  return 1;
}

/* A module with save data writes it into its folder here. */
EXPORT BOOL __cdecl unload(void) { return 1; }

EXPORT HGLOBAL __cdecl request(HGLOBAL h, long *len) {
  size_t size = *len > 0 ? (size_t)*len : 0;
  char *text = malloc(size + 1);
  struct request req;
  const struct fixed_answer *known;
  char *value;
  HGLOBAL out;

  if (!text) {
    block_free(h);
    return respond("UTF-8", NULL, len);
  }
  memcpy(text, h, size);
  text[size] = '\0';
  block_free(h);
  parse(text, size, &req);
  if (!req.charset[0]) strcpy(req.charset, "Shift_JIS");

  known = fixed(&req);
  if (known) {
    out = respond(known->charset, known->value, len);
  } else {
    value = echo(&req);
    out = respond(req.charset, value, len);
    free(value);
  }
  free(text);
  return out;
}
