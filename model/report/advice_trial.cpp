#include "model/report/advice_trial.h"

#include <algorithm>
#include <string>

#include "model/load/characters.h"
#include "model/load/data_file.h"
#include "model/load/decimal_float.h"
#include "model/load/file_text.h"

namespace {

std::string EditedText(std::string_view text, const std::vector<Edit>& edits) {
  std::string edited(text);
  for (const Edit& edit : edits) {
    edited = ApplyEdit(edited, edit);
  }
  return edited;
}

// The reading ran further: more numbers before the word that stops it, or no such word left.
bool ReadsFurther(std::string_view before, std::string_view after) {
  const NumberScan was = CountNumbers(before);
  // A file read whole had no word in the way: its lines' place among the others' is what the
  // edit mends, which FilesLineUp judges.
  if (was.badWord == std::string_view::npos) {
    return true;
  }
  const NumberScan is = CountNumbers(after);
  return is.count > was.count ||
         (was.badWord != std::string_view::npos && is.badWord == std::string_view::npos);
}

// The first time, as read up to the first word that is not one, that is less than the one
// before; -1 when none is.
int FirstTimeBack(std::string_view text) {
  float block[1024];
  float previous = 0;
  int index = 0;
  const char* const end = text.data() + text.size();
  for (const char* at = text.data();;) {
    const DecimalRun run = ReadDecimalFloats(at, end, block, 1024);
    for (int i = 0; i < run.count; ++i, ++index) {
      if (index > 0 && block[i] < previous) {
        return index;
      }
      previous = block[i];
    }
    at = run.stop;
    if (run.count < 1024 || run.status != DecimalStatus::Ok) {
      return -1;
    }
  }
}

bool OnlyWordsReplaced(const FileEdit& edit) {
  return std::all_of(edit.edits.begin(), edit.edits.end(),
                     [](const Edit& e) { return e.kind == EditKind::ReplaceWord; });
}

// The times never go back; or a word mended in place lets the reading run on to where they go
// back, which is then the next problem to tell, not one the edit made.
bool TimesStillIncrease(std::string_view before, std::string_view after, const FileEdit& edit) {
  const int back = FirstTimeBack(after);
  return back < 0 || (OnlyWordsReplaced(edit) && back > CountNumbers(before).count);
}

// Whether the edit puts lines in another order.
bool Reorders(const FileEdit& edit) {
  return std::any_of(edit.edits.begin(), edit.edits.end(),
                     [](const Edit& e) { return e.kind == EditKind::ReverseLines; });
}

// The edited file lost no sample that the others keep, nor kept a word beside its numbers as a
// sample: it holds, word for word, as many samples as the time file; or it lost no word and holds
// no more than the time file (the rest of its samples are missing, which is told of its own). An
// edited time file likewise against each of the others. Files edited alike lose no word, or end
// up with as many words each.
bool FilesLineUp(const RecordTexts& before, const RecordTexts& after, const FileEdit& edit) {
  const auto keptWords = [&](std::size_t k) {
    return CountWords(after[k]) >= CountWords(before[k]);
  };
  if (edit.everyFile) {
    const std::size_t words = CountWords(after[0]);
    const bool alike = std::all_of(after.begin(), after.end(), [words](std::string_view text) {
      return CountWords(text) == words;
    });
    // Lines put in another order pair the files' samples anew: only files of one length keep
    // their pairs, where a file's extra numbers would come first.
    return alike ||
           (!Reorders(edit) && keptWords(0) && keptWords(1) && keptWords(2) && keptWords(3));
  }
  const auto file = static_cast<std::size_t>(edit.file);
  const std::size_t words = CountWords(after[file]);
  if (file == 0) {
    return keptWords(0) || std::all_of(after.begin() + 1, after.end(), [words](std::string_view v) {
             return SampleWords(v) == words;
           });
  }
  const std::size_t times = SampleWords(after[0]);
  // Without a time to compare with, an edit that keeps every word as it stands shifts nothing.
  const bool sameWords = words == CountWords(before[file]);
  return words == times || (keptWords(file) && words <= times) || (times == 0 && sameWords);
}

}  // namespace

std::size_t FirstSampleLine(std::string_view text) {
  for (std::size_t at = SkipSpace(text, 0); at < text.size();) {
    const std::string_view word = WordAt(text, at);
    if (ParseDecimalFloat(word).status == DecimalStatus::Ok) {
      while (at > 0 && !IsLineEnd(text[at - 1])) {
        --at;
      }
      return at;
    }
    at = SkipSpace(text, at + word.size());
  }
  return text.size();
}

std::size_t SampleWords(std::string_view text) {
  return CountWords(text.substr(FirstSampleLine(text)));
}

bool EditHolds(const RecordTexts& record, const FileEdit& edit) {
  std::array<std::string, kRecordFileCount> edited;
  RecordTexts after = record;
  for (int i = 0; i < kRecordFileCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (edit.everyFile || i == edit.file) {
      edited[k] = EditedText(record[k], edit.edits);
      after[k] = edited[k];
    }
  }
  const auto target = static_cast<std::size_t>(edit.file);
  const bool timesEdited = edit.everyFile || edit.file == 0;
  // A word mended in place keeps the samples where they were: where the files do not line up,
  // that is a problem of its own, told as such.
  return ReadsFurther(record[target], after[target]) &&
         (OnlyWordsReplaced(edit) || FilesLineUp(record, after, edit)) &&
         (!timesEdited || TimesStillIncrease(record[0], after[0], edit));
}

bool TimesNeverGoBack(std::string_view text) {
  return FirstTimeBack(text) < 0;
}
