/*
 * Runs the plain search and then the fast one on the same position, keeping both outcomes beside
 * the verdict so that a mismatch can be printed.
 */
#include "search_agreement.h"

namespace morvane {

namespace {

// Both searches must start from the same pair: a side without a move hands it back, and SameAnswer
// compares it.
constexpr std::int8_t kStartFrom = 17;
constexpr std::int8_t kStartTo = 33;

std::string Answer(const SearchOutcome& outcome) {
  // std::to_string promotes the int8_t fields to int, so cell 33 prints as "33", not "!".
  return std::to_string(outcome.FromCell) + ' ' + std::to_string(outcome.ToCell) + ' ' +
         std::to_string(outcome.SearchScore);
}

}  // namespace

// Nodes is left out: the searches may visit different numbers of positions and still agree.
bool SameAnswer(const SearchOutcome& fast, const SearchOutcome& reference) {
  return fast.FromCell == reference.FromCell && fast.ToCell == reference.ToCell &&
         fast.SearchScore == reference.SearchScore && !fast.Aborted;
}

SearchAgreement CompareSearches(reference::Search& reference, FastSearch& fast,
                                const Position& position, int level) {
  SearchAgreement result;
  result.reference = reference.Run(position.board, position.side, level, kStartFrom, kStartTo);
  result.fast = fast.Run(position.board, position.side, level, kStartFrom, kStartTo);
  result.agree = SameAnswer(result.fast, result.reference);
  return result;
}

std::string DescribeAnswers(const SearchAgreement& agreement) {
  return "reference " + Answer(agreement.reference) + ", fast " + Answer(agreement.fast);
}

}  // namespace morvane
