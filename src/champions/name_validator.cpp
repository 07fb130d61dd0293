#include "name_validator.h"

#include "champions/champions_table.h"

namespace morvane {

namespace {

// The characters just before `pos` are the ones typed or pasted last: they go first.
void DropCharacterBefore(QString& text, int& pos) {
  if (pos <= 0) pos = static_cast<int>(text.size());
  const int width =
      pos >= 2 && text[pos - 1].isLowSurrogate() && text[pos - 2].isHighSurrogate() ? 2 : 1;
  pos -= width;
  text.remove(pos, width);
}

}  // namespace

QValidator::State NameValidator::validate(QString& input, int& pos) const {
  if (input.contains(QChar(0))) return Invalid;
  while (!NameFits(input.toStdU32String())) DropCharacterBefore(input, pos);
  return Acceptable;
}

}  // namespace morvane
