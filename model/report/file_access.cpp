/*
 * Turns how a data file could be reached into the finding that reports it, carrying the file's
 * index and any other name it was found under.
 */
#include "model/report/file_access.h"

namespace {

FindingKind KindOfAccess(FileAccess access) {
  switch (access) {
    case FileAccess::Missing:
      return FindingKind::FileMissing;
    case FileAccess::HiddenExtension:
      return FindingKind::FileUnderHiddenExtension;
    case FileAccess::OtherExtension:
      return FindingKind::FileUnderOtherName;
    case FileAccess::Folder:
      return FindingKind::FileIsFolder;
    case FileAccess::TooLarge:
      return FindingKind::FileTooLarge;
    // Every other access state is reported as unreadable.
    default:
      return FindingKind::FileUnreadable;
  }
}

}  // namespace

Finding FileAccessFinding(int file, const DataFileText& text) {
  Finding finding;
  finding.kind = KindOfAccess(text.access);
  finding.file = file;
  finding.unit = text.otherName;
  return finding;
}
