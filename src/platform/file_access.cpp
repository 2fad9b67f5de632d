#include "platform/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace zolba {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the valid UTF-8 character that starts at i, or 0 when none starts there.
std::size_t validSequenceAt(std::string_view s, std::size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (s.size() - i < length) return 0;
  const auto second = static_cast<unsigned char>(s[i + 1]);
  if (second < low || second > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (!isContinuation(static_cast<unsigned char>(s[i + k]))) return 0;
  }
  return length;
}

// How many bytes at the end of s are the start of a character that the end cuts off.
std::size_t incompleteTail(std::string_view s) {
  std::size_t back = 0;
  while (back < 3 && back < s.size() &&
         isContinuation(static_cast<unsigned char>(s[s.size() - 1 - back]))) {
    ++back;
  }
  if (back == s.size()) return 0;
  const auto lead = static_cast<unsigned char>(s[s.size() - 1 - back]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return length > back + 1 ? back + 1 : 0;
}

void appendUtf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Bytes 0x80 to 0x9F of Windows-1252; 0xA0 to 0xFF are the Latin-1 characters of the same number.
constexpr unsigned short kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// write(2) until every byte is out; false on the first error.
bool writeAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::atomic<unsigned> tempCounter{0};

}  // namespace

FileBytes readDataFile(const char* path, std::size_t maxBytes) {
  FileBytes file;
  // Non-blocking, so that a FIFO or a device in the file's place cannot hold the open; the rest
  // is refused by the type check before anything is read.
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    file.state = errno == ENOENT ? FileBytes::State::Missing : FileBytes::State::Refused;
    return file;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    file.state = FileBytes::State::Refused;
    return file;
  }
  file.state = FileBytes::State::Read;
  // One byte more than is kept tells whether the file goes on.
  file.bytes.resize(maxBytes + 1);
  std::size_t have = 0;
  while (have < file.bytes.size()) {
    const ssize_t n = ::read(fd, file.bytes.data() + have, file.bytes.size() - have);
    if (n < 0) {
      if (errno == EINTR) continue;
      file.readError = true;
      break;
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (have > maxBytes) {
    file.truncated = true;
    have = maxBytes;
    have -= incompleteTail(std::string_view(file.bytes.data(), have));
  }
  file.bytes.resize(have);
  return file;
}

bool replaceFile(const char* path, std::string_view bytes) {
  std::string target = path;
  struct stat link {};
  if (::lstat(path, &link) == 0 && S_ISLNK(link.st_mode)) {
    // The link stays; what it points to is replaced. A link to nothing is left alone.
    char* real = ::realpath(path, nullptr);
    if (real == nullptr) return false;
    target = real;
    std::free(real);
  }
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists) {
    if (!S_ISREG(old.st_mode)) return false;
    // A file marked read-only stays as it is, even for a user whom permissions do not stop.
    if ((old.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
      return false;
  } else if (errno != ENOENT) {
    return false;
  }

  const std::size_t slash = target.rfind('/');
  const std::string folder =
      slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = folder;
    temp += '.';
    temp += name;
    temp += ".new-";
    temp += std::to_string(::getpid());
    temp += '-';
    temp += std::to_string(tempCounter.fetch_add(1));
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;

  bool ok = true;
  if (exists) {
    // The new file keeps the old one's owner (where we may give it) and its permission bits.
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      const int owned = ::fchown(fd, old.st_uid, old.st_gid);
      (void)owned;  // only possible for some users; the file's contents matter more
    }
    ok = ::fchmod(fd, old.st_mode & 0777) == 0;
  }
  ok = ok && writeAll(fd, bytes);
  // A file system that cannot sync at all says EINVAL; there the written file is all there is.
  ok = ok && (::fsync(fd) == 0 || errno == EINVAL);
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder's entry; the file is whole either way.
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    const int synced = ::fsync(dir);
    (void)synced;
    ::close(dir);
  }
  return true;
}

bool isValidUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t n = validSequenceAt(bytes, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

Encoding detectEncoding(std::string_view bytes) {
  return isValidUtf8(bytes) ? Encoding::Utf8 : Encoding::Windows1252;
}

std::string windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else if (byte < 0xA0) {
      appendUtf8(out, kWindows1252High[byte - 0x80]);
    } else {
      appendUtf8(out, byte);
    }
  }
  return out;
}

std::string decodePiece(std::string_view piece, Encoding encoding) {
  if (encoding == Encoding::Windows1252) return windows1252ToUtf8(piece);
  std::string out;
  out.reserve(piece.size());
  for (std::size_t i = 0; i < piece.size();) {
    const std::size_t n = validSequenceAt(piece, i);
    if (n == 0) {
      ++i;  // part of a character cut off at an end of the piece
      continue;
    }
    out.append(piece.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace zolba
