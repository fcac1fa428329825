/*
 * The module the benchmarks talk to. It answers every request with
 * "Charset: UTF-8" (built with BENCH_SHIFT_JIS: "Charset: Shift_JIS") and a
 * Value built straight into the response block, so that the module itself
 * costs as little as it can:
 *   ID: small                      a 100-byte Value
 *   ID: scale, Reference0: N       a Value of N bytes of Japanese text
 *   ID: ascii, Reference0: N       a Value of N bytes of ASCII
 *   the four identity questions     a short Value each, Japanese for two
 *   any other ID with a Reference0  that Reference0 as the Value (an echo)
 * Anything else gets 204 No Content. It builds for Windows too, where blocks
 * are global memory.
 */
#include <stdlib.h>
#include <string.h>

#ifdef _WIN32
#include <windows.h>
#define EXPORT __declspec(dllexport)
#define block_alloc(size) GlobalAlloc(GMEM_FIXED, (size))
#define block_free(block) GlobalFree(block)
#else
#define EXPORT __attribute__((visibility("default")))
#define block_alloc(size) malloc(size)
#define block_free(block) free(block)
#endif

#ifdef BENCH_SHIFT_JIS
#define CHARSET "Shift_JIS"
/* Ten kana, two bytes each. */
static const char kKana[] =
    "\x82\xA0\x82\xA2\x82\xA4\x82\xA6\x82\xA8\x82\xA9\x82\xAB\x82\xAD\x82\xAF\x82\xB1";
enum { kKanaBytes = 2 };
static const char kOwner[] = "\x83\x54\x83\x93\x83\x76\x83\x8B"; /* サンプル */
static const char kCraftmanW[] = "\x83\x78\x83\x93\x83\x60";     /* ベンチ */
#else
#define CHARSET "UTF-8"
static const char kKana[] = "あいうえおかきくけこ";
enum { kKanaBytes = 3 };
static const char kOwner[] = "サンプル";
static const char kCraftmanW[] = "ベンチ";
#endif
static const char kHead[] = "SHIORI/3.0 200 OK\r\nCharset: " CHARSET "\r\nSender: bench\r\nValue: ";
static const char kTail[] = "\r\n\r\n";
static const char kNoContent[] = "SHIORI/3.0 204 No Content\r\nCharset: " CHARSET "\r\n\r\n";

/* The identity questions a host asks at start, and their answers. */
static const char *const kProbes[][2] = {{"version", "1.0.0"},
                                         {"ownerghostname", kOwner},
                                         {"craftman", "bench"},
                                         {"craftmanw", kCraftmanW}};

/* The value of header `name` (given with its ": "), or NULL. */
static const char *header(const char *text, size_t size, const char *name, size_t *length) {
  const char *end = text + size;
  size_t n = strlen(name);
  const char *p = text;
  while (p + n <= end) {
    const char *eol = memchr(p, '\n', (size_t)(end - p));
    const char *line_end = eol ? eol : end;
    if ((size_t)(line_end - p) >= n && memcmp(p, name, n) == 0) {
      *length = (size_t)(line_end - p - n);
      if (*length > 0 && p[n + *length - 1] == '\r') --*length;
      return p + n;
    }
    if (!eol) break;
    p = eol + 1;
  }
  return NULL;
}

/* Japanese text of exactly `size` bytes: whole kana, ASCII for the rest. */
static void fill_text(char *out, size_t size) {
  size_t pos = 0;
  while (size - pos >= kKanaBytes) {
    size_t chunk = sizeof kKana - 1;
    if (chunk > size - pos) chunk = (size - pos) / kKanaBytes * kKanaBytes;
    memcpy(out + pos, kKana, chunk);
    pos += chunk;
  }
  memset(out + pos, '!', size - pos);
}

/* A 200 answer with a Value of `value_size` bytes: `echo` when given, else
 * kana, or ASCII when `ascii`. */
static void *answer_in(size_t value_size, const char *echo, int ascii, long *len) {
  size_t head = sizeof kHead - 1, tail = sizeof kTail - 1;
  char *block = block_alloc(head + value_size + tail);
  if (!block) {
    *len = 0;
    return NULL;
  }
  memcpy(block, kHead, head);
  if (echo)
    memcpy(block + head, echo, value_size);
  else if (ascii)
    memset(block + head, 'a', value_size);
  else
    fill_text(block + head, value_size);
  memcpy(block + head + value_size, kTail, tail);
  *len = (long)(head + value_size + tail);
  return block;
}

static void *answer(size_t value_size, const char *echo, long *len) {
  return answer_in(value_size, echo, 0, len);
}

EXPORT int load(void *h, long len) {
  (void)len;
  block_free(h);
  return 1;
}

EXPORT int unload(void) { return 1; }

EXPORT void *request(void *h, long *len) {
  const char *text = h;
  size_t size = *len > 0 ? (size_t)*len : 0, id_length = 0, ref_length = 0;
  const char *id = header(text, size, "ID: ", &id_length);
  const char *ref = header(text, size, "Reference0: ", &ref_length);
  size_t value_size = 0;
  int known = 0;
  void *echo;
  size_t i;
  for (i = 0; id && i < sizeof kProbes / sizeof kProbes[0]; ++i) {
    if (id_length == strlen(kProbes[i][0]) && memcmp(id, kProbes[i][0], id_length) == 0) {
      echo = answer(strlen(kProbes[i][1]), kProbes[i][1], len);
      block_free(h);
      return echo;
    }
  }
  if (id && id_length == 5 && memcmp(id, "small", 5) == 0) {
    value_size = 100;
    known = 1;
  } else if (id && id_length == 5 && memcmp(id, "scale", 5) == 0 && ref) {
    value_size = (size_t)strtoull(ref, NULL, 10); /* the line ends in CR: strtoull stops there */
    known = 1;
  } else if (id && id_length == 5 && memcmp(id, "ascii", 5) == 0 && ref) {
    echo = answer_in((size_t)strtoull(ref, NULL, 10), NULL, 1, len);
    block_free(h);
    return echo;
  } else if (id && ref) {
    echo = answer(ref_length, ref, len);
    block_free(h);
    return echo;
  }
  block_free(h);
  if (known) return answer(value_size, NULL, len);
  {
    char *block = block_alloc(sizeof kNoContent - 1);
    memcpy(block, kNoContent, sizeof kNoContent - 1);
    *len = (long)(sizeof kNoContent - 1);
    return block;
  }
}
