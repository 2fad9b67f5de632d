// Reading the game's text files a line at a time, the way every reader of the game needs it.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace zolba {

// The longest prefix of text that fits in maxBytes and does not end inside a UTF-8 character.
std::string cutUtf8(std::string_view text, std::size_t maxBytes);

// A file opened for reading by its bare name. CR LF reads as one line end ('\n').
class TextReader {
 public:
  explicit TextReader(const char* path);
  ~TextReader();
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  bool isOpen() const { return file_ != nullptr; }

  // Reads characters up to and including the next line end, but at most maxChars of them
  // (the line end counts as one). Returns false when nothing could be read (end of file or a
  // read error). With dropRest, whatever is left of a longer line, up to and including its line
  // end, is skipped. atEnd() then tells whether the end of the file was met during this read.
  bool readChunk(std::string& out, std::size_t maxChars, bool dropRest);
  bool atEnd() const { return atEnd_; }
  bool failed() const;

 private:
  int next();  // the next character with CR LF folded into '\n', or EOF
  std::FILE* file_ = nullptr;
  bool atEnd_ = false;
};

// Drops one line end from the end of a line read with readChunk.
std::string withoutLineEnd(std::string line);

}  // namespace zolba
