// Data files that are no text of numbers as a whole: saved as "Unicode" text, as a spreadsheet's
// workbook or a MATLAB data file, packed, or a web page that a failed download left.
#pragma once

#include <string_view>

enum class FileEncoding {
  Text,         // 8-bit text (ANSI or UTF-8), which the program reads
  Utf16,        // UTF-16 ("Unicode") text
  Utf32,        // UTF-32 text
  ZipWorkbook,  // a ZIP archive: an XLSX or ODS workbook
  OldWorkbook,  // an OLE compound file: an XLS workbook of old Excel
  MatFile,      // MATLAB's binary data file (.mat), which its "save" writes by default
  Gzip,         // a gzip archive, as a download may stay packed
  WebPage,      // an HTML page: what a download gives where the data was not found
};

// Told by the file's first bytes: a byte-order mark or a signature, or else the pattern of zero
// bytes that digits, signs and line ends give in UTF-16 or UTF-32.
FileEncoding FileEncodingOf(std::string_view text);
