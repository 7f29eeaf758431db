// CFileLogHandler: the two log outputs of the process.
//
// The file handler writes detailed lines into a 102400-byte buffer and
// puts the buffer out when it is full, with the next record after a
// LogForceFlush request, or when the handler is destroyed. A flush that
// finds the file at maxFileSize (1 MiB) or more starts a new file named
// "<prefix>_YYYY_MM_DD_HH_MM_SS.log" after the local time. Any write
// failure that a fresh file does not cure (a full disk at once) turns file
// logging off for good: the buffer is dropped and later records too.
//
// The console handler writes the bare message to standard error at once.
// It is told from a file handler by its kind, never by a descriptor
// number. It writes only to the standard error it found when made: in a
// host started with standard error closed, descriptor 2 goes to the next
// socket or file opened, and a console line there would corrupt it.
// Without that standard error its lines go nowhere.
//
// Not locked: the log core calls handlers under its own lock.
#ifndef LOGGING_CFILELOGHANDLER_H
#define LOGGING_CFILELOGHANDLER_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "QZ_API/QZ_OS.h"
#include "logging/CLogHandler.h"

class CFileLogHandler : public CLogHandler {
 public:
  static constexpr int kBufferSize = 102400;
  static constexpr uint32_t kMaxFileSize = 1048576;

  // Console handler: plain lines to the standard error open now (noted
  // here; none when descriptor 2 is closed). Fd() reports 2.
  explicit CFileLogHandler(int level);
  // File handler under `pathPrefix` (e.g. "log/ZelvorLog/1234_zelvor"):
  // creates the prefix's directories and, when that succeeds, opens the
  // first file. Without them no file is opened and records are dropped.
  CFileLogHandler(int level, const std::string& pathPrefix);
  // Puts out the buffered lines, then closes the file (never standard
  // error).
  ~CFileLogHandler() override;
  CFileLogHandler(const CFileLogHandler&) = delete;
  CFileLogHandler& operator=(const CFileLogHandler&) = delete;

  // Records below the handler's level are skipped; a level of 8 (LOG_OFF)
  // or more writes nothing. False when a write failed.
  bool Write(const LogRecord& record) override;

  // Writes the buffer to the file: 0 written (possibly only in part, the
  // rest stays at the buffer's front), -1 nothing to write to or file
  // logging stopped after a failure, -2 disk full (file logging stopped).
  int Flush();
  // Opens the file named after the local time now; true when it opened.
  bool OpenNewFile();
  // Makes every directory named by the prefix (all parts up to the last
  // "/" or "\"). A leading separator (an absolute path) names the root.
  static bool CreateLogDirectories(const std::string& path);

  int Level() const { return level_; }
  bool Detailed() const { return detailed_; }
  int Fd() const { return fd_; }
  int Used() const { return used_; }
  int BufferSize() const { return bufferSize_; }
  const std::string& Path() const { return path_; }
  // Name of the file last opened (empty before any).
  const std::string& FileName() const { return fileName_; }
  uint32_t MaxFileSize() const { return maxFileSize_; }
  void SetMaxFileSize(uint32_t size) { maxFileSize_ = size; }

 protected:
  // One write call on the log file's descriptor, as qz::FileWrite.
  virtual long WriteOut(int fd, const char* data, size_t size, int* error);

 private:
  void CloseFile();
  // Starts a new file when the open one has reached maxFileSize_.
  void RollOverIfFull();

  const bool console_;
  const qz::StdErrMark stdErr_;  // console: the standard error to write to
  bool detailed_;
  int level_;
  std::vector<char> buffer_;
  int bufferSize_;
  int used_;
  std::string path_;
  int fd_;
  uint32_t maxFileSize_;
  std::string fileName_;
};

#endif  // LOGGING_CFILELOGHANDLER_H
