// Reading descript.txt and looking a key up in it, on raw bytes.
// Naming: these four keep their established names.
#pragma once

#include <string>
#include <vector>

// The file's bytes up to its first NUL; empty when it cannot be read.
std::string OpenTextFile(std::string strFileName);

// The value of the first line whose key is `dataname`; empty when there is none.
std::string DescriptDataRead(const std::string& strDescript, std::string dataname);

// Whether the "charset" key names UTF-8, in any letter case: a ghost whose
// files are UTF-8 says so.
bool names_utf8_charset(const std::string& strDescript);

// Kept as part of this file's public surface; palvane itself calls neither.
// Replaces every `str1` in `haystack` with `str2`, never searching a replacement again.
std::string& ReplaceAll(std::string& haystack, std::string str1, std::string str2);

// Appends the pieces of `ws` between the delimiters `sps` to `vecWords`.
std::vector<std::u16string>& strsplit(const std::u16string& ws, std::u16string sps,
                                      std::vector<std::u16string>& vecWords);
