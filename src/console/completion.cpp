/*
 * Completes the end of a typed line. complete() goes by the first space: before it the command
 * word is completed, after it a file name or one of a command's fixed words. A Completion says how
 * many bytes at the end of the line its text replaces, and lists choices only when several names
 * fit. Folders are read through the `list` callback, whose form list_folder matches.
 */
#include "console/completion.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "text/text.h"

namespace {

constexpr auto npos = std::string_view::npos;

// `names` must not be empty. "load" and "loop" give "lo"; names with nothing in common give an
// empty string.
std::string common_prefix(const std::vector<std::string>& names) {
  std::string prefix = names.front();
  for (const std::string& name : names) {
    std::size_t n = 0;
    while (n < prefix.size() && n < name.size() && prefix[n] == name[n]) ++n;
    prefix.resize(n);
  }
  return prefix;
}

Completion complete_command(std::string_view word, const std::vector<std::string>& commands) {
  Completion result;
  result.replaced = word.size();
  for (const std::string& command : commands) {
    if (starts_with(command, word)) result.choices.push_back(command);
  }
  // A single match is finished off with a space, ready for an argument, and leaves no choices.
  // Several matches give only the start they share, so "re" stays "re" for "reload" and "reset".
  if (result.choices.size() == 1) {
    result.text = result.choices.front() + " ";
    result.choices.clear();
  } else if (!result.choices.empty()) {
    result.text = common_prefix(result.choices);
  }
  return result;
}

// A leading dot shows what the folder hides.
bool fits(const FolderEntry& entry, std::string_view base) {
  return starts_with(entry.name, base) && (entry.name[0] != '.' || starts_with(base, "."));
}

// `typed` is what follows the command: the name so far, perhaps opened with a quote.
Completion complete_file(std::string_view typed, const ListFolder& list) {
  Completion result;
  // The count includes an opening quote, because the text built at the end brings its own.
  result.replaced = typed.size();
  const bool quoted = starts_with(typed, "\"");
  const std::string_view name = quoted ? typed.substr(1) : typed;
  // A closing quote or a space outside quotes: the name is behind the cursor.
  if (name.find('"') != npos || (!quoted && name.find(' ') != npos)) return result;

  // "sub/fi" splits into the folder "sub/" and the base "fi". The slash stays with the folder, so
  // folder and name can simply be joined again; without a slash the folder is empty.
  const std::size_t slash = name.rfind('/');
  const std::string folder(slash == npos ? std::string_view() : name.substr(0, slash + 1));
  const std::string_view base = slash == npos ? name : name.substr(slash + 1);
  std::vector<FolderEntry> found;
  for (const FolderEntry& entry : list(folder)) {
    if (fits(entry, base)) found.push_back(entry);
  }
  if (found.empty()) return result;

  std::string completed;
  bool whole = false;
  if (found.size() == 1) {
    completed = folder + found.front().name + (found.front().folder ? "/" : "");
    // A file ends the name, but a folder may be typed on into, so its quote is left open.
    whole = !found.front().folder;
  } else {
    for (const FolderEntry& entry : found) {
      result.choices.push_back(entry.name + (entry.folder ? "/" : ""));
    }
    std::sort(result.choices.begin(), result.choices.end());
    completed = folder + common_prefix(result.choices);
  }
  // A space found in the completed name calls for quotes even if none was typed: my can become "my
  // file.txt", while a folder gives "my folder/ without the closing quote.
  const bool quote = quoted || completed.find(' ') != npos;
  result.text = (quote ? "\"" : "") + completed + (quote && whole ? "\"" : "");
  return result;
}

// unique_ptr calls this only for a pointer that isn't null, so a failed opendir never reaches
// closedir.
struct FolderCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

}  // namespace

Completion complete(std::string_view line, const std::vector<std::string>& commands,
                    std::string_view file_command, const ListFolder& list,
                    const ArgumentWords& arguments) {
  const std::size_t space = line.find(' ');
  if (space == npos) return complete_command(line, commands);
  const std::string_view command = line.substr(0, space);
  const std::string_view argument = line.substr(space + 1);
  if (command == file_command) return complete_file(argument, list);
  // These words complete only the first argument; a second space ends the completion.
  if (!arguments.command.empty() && command == arguments.command && argument.find(' ') == npos)
    return complete_command(argument, arguments.words());
  return {};
}

std::vector<FolderEntry> list_folder(const std::string& folder) {
  const std::string path = folder.empty() ? "." : folder;
  std::vector<FolderEntry> entries;
  const std::unique_ptr<DIR, FolderCloser> dir(opendir(path.c_str()));
  // A folder that can't be opened looks like an empty one, so completion just finds nothing.
  if (!dir) return entries;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    // A link to a folder is a folder for completing.
    struct stat info {};
    // stat follows links, and a link that leads nowhere makes it fail, so the entry counts as a
    // file. A folder given as "sub/" makes "sub//name", which POSIX reads as "sub/name".
    const bool folder = stat((path + "/" + name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    entries.push_back({name, folder});
  }
  return entries;
}
