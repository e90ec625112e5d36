/*
 * Fills the copy with the four files' texts; the known file's text is the caller's view and is not
 * read again.
 */
#include "model/report/record_texts.h"

void ReadRecordTexts(RecordCopy& copy, int knownFile, std::string_view knownText) {
  for (int i = 0; i < kRecordFileCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    copy.texts[k] =
        i == knownFile ? knownText : ReadDataFile(kRecordFiles[k], copy.buffers[k]).text;
  }
}
