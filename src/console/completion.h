// What Tab completes in a line being edited: a command word at the start of
// the line, a file name after the command that loads one. Text is bytes in the
// console's encoding, as file names are on POSIX.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct Completion {
  std::size_t replaced = 0;          // bytes before the cursor that `text` replaces
  std::string text;                  // empty when nothing fits
  std::vector<std::string> choices;  // the names that fit, when more than one does
};

struct FolderEntry {
  std::string name;
  bool folder = false;
};

// The entries of a folder ("" is the current one).
using ListFolder = std::function<std::vector<FolderEntry>(const std::string& folder)>;

// The words the argument of one command may be, asked for at each Tab.
struct ArgumentWords {
  std::string command;  // empty: no command takes such words
  std::function<std::vector<std::string>()> words;
};

// Completes `line`, the text before the cursor. A name with spaces is put in
// double quotes, as the tokenizer reads it; a whole file name is closed.
Completion complete(std::string_view line, const std::vector<std::string>& commands,
                    std::string_view file_command, const ListFolder& list,
                    const ArgumentWords& arguments = {});

// The entries of a folder in the file system, "." and ".." left out.
std::vector<FolderEntry> list_folder(const std::string& folder);
