/*
 * The floor palvane is measured against: only what any host must do. It
 * loads the module named on its command line, reads standard input in
 * blocks, finds line ends with memchr, splits each `get ID Reference0 ...`
 * line at spaces in place, composes the request with memcpy into the one
 * block it hands over, and writes the Value as it came. Nothing is
 * converted: the input is taken to be in the module's charset already.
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
#define read_fd(buf, n) _read(0, (buf), (unsigned)(n))
#define write_fd(buf, n) _write(1, (buf), (unsigned)(n))
#else
#include <dlfcn.h>
#include <unistd.h>
typedef void *Library;
#define open_library(path) dlopen((path), RTLD_NOW)
#define find_symbol(lib, name) dlsym((lib), (name))
#define close_library(lib) dlclose(lib)
#define block_alloc(size) malloc(size)
#define block_free(block) free(block)
#define read_fd(buf, n) read(0, (buf), (n))
#define write_fd(buf, n) write(1, (buf), (n))
#endif

typedef int (*LoadFn)(void *, long);
typedef void *(*RequestFn)(void *, long *);
typedef int (*UnloadFn)(void);

#ifdef _WIN32
static const char kLineEnd[] = "\r\n";
#else
static const char kLineEnd[] = "\n";
#endif

enum { kBlock = 65536 };

/* Input: read in blocks into a buffer that grows only for a longer line. */
static char *input;
static size_t input_capacity, input_pos, input_end;
static int input_ended;

/* Output: written in blocks; a larger piece goes straight out. */
static char output[kBlock];
static size_t output_used;

static void write_all(const char *p, size_t n) {
  while (n > 0) {
    long written = (long)write_fd(p, n);
    if (written <= 0) exit(1);
    p += written;
    n -= (size_t)written;
  }
}

static void flush_output(void) {
  write_all(output, output_used);
  output_used = 0;
}

static void put_output(const char *p, size_t n) {
  if (output_used + n > sizeof output) flush_output();
  if (n > sizeof output) {
    write_all(p, n);
    return;
  }
  memcpy(output + output_used, p, n);
  output_used += n;
}

/* The next line, without its LF (and a CR before it), in place; NULL at the end. */
static char *next_line(size_t *length) {
  size_t from = input_pos;
  for (;;) {
    char *lf = memchr(input + from, '\n', input_end - from);
    if (lf != NULL || input_ended) {
      char *line = input + input_pos;
      size_t n = (size_t)((lf != NULL ? lf : input + input_end) - line);
      if (lf == NULL && n == 0) return NULL;
      input_pos += n + (lf != NULL);
      if (n > 0 && line[n - 1] == '\r') --n;
      *length = n;
      return line;
    }
    /* Keep the part line; make room for a block more. */
    memmove(input, input + input_pos, input_end - input_pos);
    input_end -= input_pos;
    from = input_end;
    input_pos = 0;
    if (input_capacity - input_end < kBlock) {
      input_capacity = input_capacity * 2 + kBlock;
      input = realloc(input, input_capacity);
      if (!input) exit(1);
    }
    {
      long got = (long)read_fd(input + input_end, kBlock);
      if (got <= 0)
        input_ended = 1;
      else
        input_end += (size_t)got;
    }
  }
}

static char *put(char *to, const char *text, size_t size) {
  memcpy(to, text, size);
  return to + size;
}
#define PUT(to, literal) put((to), (literal), sizeof(literal) - 1)

static const char *charset = "Shift_JIS";
static size_t charset_length = 9;

/* The request for the words of `line` (the command word already gone). */
static char *compose(char *line, size_t length, long *size) {
  /* each word costs its bytes and at most 24 of header around it */
  char *block = block_alloc(128 + length + (length / 2 + 1) * 24), *p = block;
  char *end = line + length, *word = line;
  int n = 0;
  if (!block) return NULL;
  p = PUT(p, "GET SHIORI/3.0\r\nCharset: ");
  p = put(p, charset, charset_length);
  p = PUT(p, "\r\nSecurityLevel: local\r\nID: ");
  for (;;) {
    char *blank = memchr(word, ' ', (size_t)(end - word));
    char *word_end = blank ? blank : end;
    if (n > 0) {
      p = PUT(p, "\r\nReference");
      if (n > 10) *p++ = (char)('0' + (n - 1) / 10);
      *p++ = (char)('0' + (n - 1) % 10);
      p = PUT(p, ": ");
    }
    p = put(p, word, (size_t)(word_end - word));
    ++n;
    if (!blank) break;
    word = blank + 1;
  }
  p = PUT(p, "\r\nSender: palvane\r\n\r\n");
  *size = (long)(p - block);
  return block;
}

/* Writes the Value of the response and takes its Charset for the next request. */
static void write_value(const char *text, long size) {
  const char *end = text + size, *p = text;
  while (p < end) {
    const char *eol = memchr(p, '\n', (size_t)(end - p));
    size_t n = (size_t)((eol ? eol : end) - p);
    if (n > 0 && p[n - 1] == '\r') --n;
    if (n == 0) break; /* the empty line ends the headers */
    if (n >= 7 && memcmp(p, "Value: ", 7) == 0) {
      put_output(p + 7, n - 7);
      put_output(kLineEnd, sizeof kLineEnd - 1);
    } else if (n >= 9 && memcmp(p, "Charset: ", 9) == 0) {
      int utf8 = n == 14 && memcmp(p + 9, "UTF-8", 5) == 0;
      charset = utf8 ? "UTF-8" : "Shift_JIS";
      charset_length = utf8 ? 5 : 9;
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
  size_t length;
  char *line;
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
  _setmode(0, _O_BINARY);
  _setmode(1, _O_BINARY);
#endif
  dir = block_alloc(3);
  memcpy(dir, "./", 3);
  load(dir, 2);
  while ((line = next_line(&length)) != NULL) {
    long size;
    void *answer;
    char *block;
    if (length < 4 || memcmp(line, "get ", 4) != 0) continue;
    block = compose(line + 4, length - 4, &size);
    if (!block) break;
    answer = request(block, &size);
    if (answer) {
      write_value(answer, size);
      block_free(answer);
    }
  }
  flush_output();
  unload();
  close_library(lib);
  free(input);
  return 0;
}
