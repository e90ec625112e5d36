// Text from a data file as the report of its problems shows it: in UTF-8, as close as it can be
// to what the user wrote.
#pragma once

#include <string>
#include <string_view>

// At most 24 characters of `word`, followed by "..." when it is longer. Read as UTF-8 when its
// first characters are valid UTF-8, otherwise as Windows-1250, the code page of Polish Windows.
// Control characters and bytes that code page leaves undefined become '?', so that the report
// stays readable whatever bytes the file holds.
std::string OffendingText(std::string_view word);
