// How the game touches its data files: bounded reads that nothing in place of a file can hang or
// flood, whole-file replacement that never leaves a file empty or torn, and the reading of old
// Windows-1252 text next to UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zolba {

// What any data file needs at most; the rest of a longer file is never read.
inline constexpr std::size_t kDataFileMax = std::size_t{64} * 1024;

struct FileBytes {
  enum class State {
    Read,     // a regular file, opened and read
    Missing,  // nothing of that name
    Refused,  // something is there but it could not be opened or is not a regular file
  };
  State state = State::Missing;
  bool readError = false;  // reading ended early on an error; bytes holds what came before
  bool truncated = false;  // the file goes on beyond the bytes read
  std::string bytes;

  bool opened() const { return state == State::Read; }
};

// Opens path without blocking and without becoming its controlling terminal, refuses anything
// but a regular file, and reads at most maxBytes of it. When the file is longer, an incomplete
// UTF-8 character at the cut is left out as well.
FileBytes readDataFile(const char* path, std::size_t maxBytes = kDataFileMax);

// Replaces the file at path with bytes, all or nothing: a temporary file in the same folder is
// written, flushed to the disk and renamed over the old one, which keeps its permission bits.
// A symbolic link is kept and its target replaced. A file without any write permission bit is
// left alone. False, with the old file untouched and no temporary file left, on any failure.
bool replaceFile(const char* path, std::string_view bytes);

// --- Text encodings ---

enum class Encoding { Utf8, Windows1252 };

// Strict UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// A file's text is UTF-8 when all of it is valid UTF-8, and Windows-1252 otherwise (the code
// page the game's files were written in before). In both, columns count bytes: in UTF-8 files as
// they always have, in Windows-1252 files because there one byte is one character.
Encoding detectEncoding(std::string_view bytes);

// Each Windows-1252 byte as its character in UTF-8 (the five bytes the code page leaves
// undefined become the control characters of the same number, as web browsers read them).
std::string windows1252ToUtf8(std::string_view bytes);

// A piece cut out of a file's bytes, as valid UTF-8. Windows-1252 is converted. A UTF-8 piece
// loses what a cut at either end left of a character: continuation bytes at its start, an
// incomplete character at its end, so a valid file's pieces read byte for byte as they stand.
std::string decodePiece(std::string_view piece, Encoding encoding);

}  // namespace zolba
