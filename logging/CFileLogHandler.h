// CFileLogHandler: the two log outputs of the process.
//
// The file handler writes detailed lines into a 102400-byte buffer and
// puts the buffer out when it is full, with the next record after a
// LogForceFlush request, or when the handler is destroyed. A flush that
// finds the file at maxFileSize (1 MiB) or more starts a new file named
// "<prefix>_YYYY_MM_DD_HH_MM_SS.log" after the local time.
//
// A write failure that a fresh file does not cure (a full disk at once)
// leaves the handler without a file: what the buffer held is dropped, and
// so is every record until a file takes lines again. Records dropped are
// counted. A new file is tried on a later record or flush, at most once
// every 10 s (LogOutage), never per record and never on a thread of its
// own; a file that cannot be opened at the start is tried again the same
// way. The first line of a file that resumes the log says how many
// records were dropped and since when.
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
#include "logging/LogOutage.h"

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
  // error). Without a file, a try that is due writes the count of records
  // dropped into a new one.
  ~CFileLogHandler() override;
  CFileLogHandler(const CFileLogHandler&) = delete;
  CFileLogHandler& operator=(const CFileLogHandler&) = delete;

  // Records below the handler's level are skipped; a level of 8 (LOG_OFF)
  // or more writes nothing. Without a file a record is dropped and
  // counted, unless a try of a new file is due and succeeds. False when a
  // write failed.
  bool Write(const LogRecord& record) override;

  // Writes the buffer to the file: 0 written (possibly only in part, the
  // rest stays at the buffer's front), -1 nothing to write to (no file, and
  // no try of a new one due or it failed) or the write failed in a fresh
  // file too, -2 disk full. After -1 or -2 no file is open and the buffer's
  // records are counted as dropped.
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
  // Records dropped since the last file that resumed the log.
  uint64_t Dropped() const { return outage_.Dropped(); }
  // Tests shorten the 10 s between tries of a new file.
  void SetRetryIntervalMs(uint32_t ms) { outage_.SetRetryIntervalMs(ms); }

 protected:
  // One write call on the log file's descriptor, as qz::FileWrite.
  virtual long WriteOut(int fd, const char* data, size_t size, int* error);

 private:
  void CloseFile();
  // Starts a new file when the open one has reached maxFileSize_.
  void RollOverIfFull();
  // Without a file: when a try is due, opens a new one and writes the
  // count of dropped records as its first line. True when a file is open.
  bool Resume();
  // All of `line` into the file; false when a write failed.
  bool WriteAll(const std::string& line);
  // The file is gone: counts the records the buffer held as dropped and
  // empties it; the next try of a file waits the interval.
  void DropBuffer();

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
  // Where each complete line in the buffer ends, so that the records a
  // lost buffer held are counted exactly.
  std::vector<int> lineEnds_;
  LogOutage outage_;
};

#endif  // LOGGING_CFILELOGHANDLER_H
