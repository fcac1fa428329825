/*
 * The floor palvane is measured against: the least a program can do for the
 * same work. It loads the module named on its command line, reads lines of
 * `get ID Reference0 Reference1 ...` (words split at spaces, nothing more),
 * composes the same request bytes palvane sends, calls `request`, finds the
 * Value and prints it with C's standard output. Nothing is converted: the
 * input is taken to be in the module's charset already.
 * Usage: floor MODULE <lines
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
typedef HMODULE Library;
#define open_library(path) LoadLibraryA(path)
#define find_symbol(lib, name) ((void *)GetProcAddress((lib), (name)))
#define close_library(lib) FreeLibrary(lib)
#define block_alloc(size) GlobalAlloc(GMEM_FIXED, (size))
#define block_free(block) GlobalFree(block)
#else
#include <dlfcn.h>
typedef void *Library;
#define open_library(path) dlopen((path), RTLD_NOW)
#define find_symbol(lib, name) dlsym((lib), (name))
#define close_library(lib) dlclose(lib)
#define block_alloc(size) malloc(size)
#define block_free(block) free(block)
#endif

typedef int (*LoadFn)(void *, long);
typedef void *(*RequestFn)(void *, long *);
typedef int (*UnloadFn)(void);

static const char *charset = "Shift_JIS";
#ifdef _WIN32
static const char kLineEnd[] = "\r\n";
#else
static const char kLineEnd[] = "\n";
#endif

/* Standard input in blocks; lines are found in the block, as palvane does. */
static char input[65536];
static size_t input_pos, input_end;

/* Reads one line without its LF (and a CR before it) into *line; 0 at end of input. */
static int read_line(char **line, size_t *capacity, size_t *length) {
  size_t n = 0;
  int any = 0;
  for (;;) {
    const char *lf;
    size_t take;
    if (input_pos == input_end) {
      input_end = fread(input, 1, sizeof input, stdin);
      input_pos = 0;
      if (input_end == 0) break;
    }
    any = 1;
    lf = memchr(input + input_pos, '\n', input_end - input_pos);
    take = (size_t)((lf ? lf : input + input_end) - (input + input_pos));
    if (*capacity < n + take + 1) {
      while (*capacity < n + take + 1) *capacity = *capacity ? *capacity * 2 : 4096;
      *line = realloc(*line, *capacity);
      if (!*line) return 0;
    }
    memcpy(*line + n, input + input_pos, take);
    n += take;
    input_pos += take;
    if (lf) {
      ++input_pos;
      break;
    }
  }
  if (!any) return 0;
  if (n > 0 && (*line)[n - 1] == '\r') --n;
  (*line)[n] = '\0';
  *length = n;
  return 1;
}

static char *put(char *to, const char *text, size_t size) {
  memcpy(to, text, size);
  return to + size;
}
#define PUT(to, literal) put((to), (literal), sizeof(literal) - 1)

/* The request for the words of `line` (the command word already gone). */
static char *compose(char *line, size_t length, long *size) {
  /* each word costs its bytes and at most 24 of header around it */
  char *block = block_alloc(256 + length + (length / 2 + 1) * 24), *p = block;
  char *word = strtok(line, " ");
  int n = 0;
  if (!block) return NULL;
  p = PUT(p, "GET SHIORI/3.0\r\nCharset: ");
  p = put(p, charset, strlen(charset));
  p = PUT(p, "\r\nSecurityLevel: local\r\nID: ");
  p = put(p, word, strlen(word));
  while ((word = strtok(NULL, " ")) != NULL) {
    char number[24];
    p = PUT(p, "\r\nReference");
    p = put(p, number, (size_t)sprintf(number, "%d", n++));
    p = PUT(p, ": ");
    p = put(p, word, strlen(word));
  }
  p = PUT(p, "\r\nSender: palvane\r\n\r\n");
  *size = (long)(p - block);
  return block;
}

/* Prints the Value of the response and takes its Charset for the next request. */
static void print_value(const char *text, long size) {
  const char *end = text + size, *p = text;
  while (p < end) {
    const char *eol = memchr(p, '\n', (size_t)(end - p));
    size_t n = (size_t)((eol ? eol : end) - p);
    if (n > 0 && p[n - 1] == '\r') --n;
    if (n >= 7 && memcmp(p, "Value: ", 7) == 0) {
      fwrite(p + 7, 1, n - 7, stdout);
      fwrite(kLineEnd, 1, sizeof kLineEnd - 1, stdout);
    } else if (n >= 14 && memcmp(p, "Charset: UTF-8", 14) == 0) {
      charset = "UTF-8";
    }
    if (!eol) break;
    p = eol + 1;
  }
}

int main(int argc, char **argv) {
  Library lib;
  LoadFn load;
  RequestFn request;
  UnloadFn unload;
  char *line = NULL;
  size_t capacity = 0, length = 0;
  void *dir;
  if (argc != 2 || !(lib = open_library(argv[1]))) {
    fprintf(stderr, "usage: floor MODULE <lines\n");
    return 2;
  }
  load = (LoadFn)find_symbol(lib, "load");
  request = (RequestFn)find_symbol(lib, "request");
  unload = (UnloadFn)find_symbol(lib, "unload");
#ifdef _WIN32
  /* Line ends are ours to handle, as palvane's are. */
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  setvbuf(stdout, NULL, _IOFBF, 65536);
  dir = block_alloc(3);
  memcpy(dir, "./", 3);
  load(dir, 2);
  while (read_line(&line, &capacity, &length)) {
    long size;
    void *answer;
    char *block;
    if (length < 4 || memcmp(line, "get ", 4) != 0) continue;
    block = compose(line + 4, length - 4, &size);
    if (!block) break;
    answer = request(block, &size);
    if (answer) {
      print_value(answer, size);
      block_free(answer);
    }
  }
  fflush(stdout);
  unload();
  close_library(lib);
  free(line);
  return 0;
}
