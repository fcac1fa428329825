// The header reading both platforms share: what a file is built as, and the
// DLLs a PE image imports.
#include "host/load_diagnosis.h"

#include <cstdint>
#include <cstdio>

namespace {

// Little- or big-endian numbers at `at`; false when the bytes end before.
bool read16(std::string_view s, std::size_t at, bool big, std::uint32_t& value) {
  // The first test keeps the subtraction from wrapping: with 10 bytes, `at` 11 stops there, and
  // `at` 9 leaves 1 byte, too few.
  if (at > s.size() || s.size() - at < 2) return false;
  const auto b0 = static_cast<unsigned char>(s[at]);
  const auto b1 = static_cast<unsigned char>(s[at + 1]);
  value = big ? (b0 << 8 | b1) : (b1 << 8 | b0);
  return true;
}

bool read32(std::string_view s, std::size_t at, std::uint32_t& value) {
  std::uint32_t low = 0;
  std::uint32_t high = 0;
  // Little-endian only, the low half first: bytes 4C 01 02 00 give low 0x014C and high 0x0002, so
  // 0x0002014C. `value` stays untouched on failure.
  if (!read16(s, at, false, low) || !read16(s, at + 2, false, high)) return false;
  value = high << 16 | low;
  return true;
}

std::string numbered(const char* what, std::uint32_t n) {
  char text[32];
  std::snprintf(text, sizeof text, "%s 0x%X", what, static_cast<unsigned>(n));
  return text;
}

std::string pe_machine(std::uint32_t machine) {
  switch (machine) {
    case 0x14C:
      return "x86 (32-bit)";
    case 0x8664:
      return "x86-64";
    case 0xAA64:
      return "ARM64";
    case 0x1C4:
      return "ARM";
    default:
      return numbered("machine", machine);
  }
}

std::string elf_machine(bool wide, std::uint32_t machine) {
  switch (machine) {
    case 3:
      return "x86 (32-bit)";
    case 62:
      // Machine 62 in a file of the 32-bit class is the x32 ABI, so the number alone does not
      // decide.
      return wide ? "x86-64" : "x32";
    case 183:
      return "ARM64";
    case 40:
      return "ARM";
    default:
      return numbered(wide ? "64-bit machine" : "32-bit machine", machine);
  }
}

// Where the PE header starts, after "PE\0\0"; false for anything else.
bool pe_header(std::string_view image, std::size_t& coff) {
  std::uint32_t offset = 0;
  if (image.substr(0, 2) != "MZ" || !read32(image, 0x3C, offset)) return false;
  // With at least 0x40 bytes the subtraction cannot wrap. An offset exactly at size - 4 passes,
  // its four signature bytes just fitting.
  if (offset > image.size() - 4) return false;  // read32 saw 0x40 bytes
  // The length is given because the literal would otherwise end at its first zero byte.
  if (image.substr(offset, 4) != std::string_view("PE\0\0", 4)) return false;
  coff = offset + 4;
  return true;
}

// A PE image's sections, to find where an address of the loaded image lies in the file.
class Sections {
 public:
  Sections(std::string_view image, std::size_t table, std::uint32_t count)
      : image_(image), table_(table), count_(count) {}

  bool offset(std::uint32_t rva, std::size_t& at) const {
    for (std::uint32_t i = 0; i < count_; ++i) {
      const std::size_t entry = table_ + std::size_t{i} * 40;
      std::uint32_t virtual_size = 0, address = 0, raw_size = 0, raw = 0;
      if (!read32(image_, entry + 8, virtual_size) || !read32(image_, entry + 12, address) ||
          !read32(image_, entry + 16, raw_size) || !read32(image_, entry + 20, raw))
        return false;
      // The larger size counts, as either may exceed the other. With address 0x1000 and raw 0x400,
      // rva 0x1010 lies at 0x410 in the file.
      const std::uint32_t size = virtual_size > raw_size ? virtual_size : raw_size;
      if (rva >= address && rva - address < size) {
        at = std::size_t{raw} + (rva - address);
        // The first section that covers the address decides; a position past the file's end fails,
        // so a true result can be indexed.
        return at < image_.size();
      }
    }
    return false;
  }

 private:
  std::string_view image_;
  std::size_t table_;
  std::uint32_t count_;
};

std::string c_string(std::string_view image, std::size_t at) {
  // `at` must lie within the image, or substr throws; offset() ensures that. A name with no zero
  // byte runs to the image's end.
  const std::size_t end = image.find('\0', at);
  return std::string(image.substr(at, end == std::string_view::npos ? end : end - at));
}

}  // namespace

std::string built_as(std::string_view head) {
  std::size_t coff = 0;
  std::uint32_t machine = 0;
  if (pe_header(head, coff) && read16(head, coff, false, machine))
    return pe_machine(machine) + " " + kPeFormat;
  // Twenty bytes reach just past the machine number at 18. The literal is split because E would be
  // read as a further digit of the hex escape.
  if (head.size() >= 20 && head.substr(0, 4) ==
                               "\x7F"
                               "ELF") {
    const bool wide = head[4] == 2;
    const bool big = head[5] == 2;
    if (read16(head, 18, big, machine)) return elf_machine(wide, machine) + " " + kElfFormat;
  }
  return {};
}

std::vector<std::string> pe_imports(std::string_view image) {
  constexpr std::uint32_t kPe32Plus = 0x20B;
  constexpr std::size_t kMostImports = 4096;  // a broken table ends somewhere
  std::vector<std::string> names;
  std::size_t coff = 0;
  std::uint32_t sections = 0, optional_size = 0, magic = 0;
  if (!pe_header(image, coff) || !read16(image, coff + 2, false, sections) ||
      !read16(image, coff + 16, false, optional_size))
    return names;
  const std::size_t optional = coff + 20;
  if (!read16(image, optional, false, magic)) return names;
  const bool plus = magic == kPe32Plus;
  std::uint32_t directories = 0, import_rva = 0;
  // PE32+ has wider fields, so its directory count and table lie 16 bytes further on. Imports are
  // the second 8-byte entry, hence the + 8 and the need for two directories.
  if (!read32(image, optional + (plus ? 108 : 92), directories) || directories < 2 ||
      !read32(image, optional + (plus ? 112 : 96) + 8, import_rva) || import_rva == 0)
    return names;

  const Sections map(image, optional + optional_size, sections);
  std::size_t entry = 0;
  if (!map.offset(import_rva, entry)) return names;
  for (; names.size() < kMostImports; entry += 20) {
    std::uint32_t lookup = 0, name_rva = 0, thunks = 0;
    if (!read32(image, entry, lookup) || !read32(image, entry + 12, name_rva) ||
        !read32(image, entry + 16, thunks))
      break;
    if (lookup == 0 && name_rva == 0 && thunks == 0) break;  // the closing entry
    std::size_t name = 0;
    // A name that maps nowhere is skipped and does not count towards the limit.
    if (map.offset(name_rva, name)) names.push_back(c_string(image, name));
  }
  return names;
}
