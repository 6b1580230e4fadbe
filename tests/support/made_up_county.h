#pragma once

#include <QString>

// All that the loopback directory service knows. The frequencies and talkgroups are in made_up_county.cpp.
//
// Country 1: the states 10 "Westmark" (WM) and 20 "Eastmark" (EM, which has nothing); agency 900.
// Westmark: the counties 100 "Alder" and 110 "Birch" (which has nothing); agency 910; system 102.
// Alder, ZIP code 12345: subcategories 11, 12 and 21; agency 920; the systems
//     101 Motorola Type II, 800 MHz, two sites    102 Motorola Type II, UHF, with a band plan
//     103 EDACS     104 LTR     105 Motorola Type I, rebanded, with a fleet map
namespace qav::test {

/// The content of an operation's return value for an id; a null text if there is no such thing.
QString made_up_answer(const QString& operation, int id);

/// The content of an answer with that many talkgroups.
QString many_talkgroups(int count);

} // namespace qav::test
