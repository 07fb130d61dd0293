// The name field keeps what the champions table can store: any character but the zero one, as
// many as fit in the record's 24 bytes. What does not fit is cut as it is typed or pasted, as a
// length limit cuts, so that the name kept is the name shown.
#pragma once

#include <QValidator>

namespace morvane {

class NameValidator : public QValidator {
 public:
  using QValidator::QValidator;

  QValidator::State validate(QString& input, int& pos) const override;
};

}  // namespace morvane
