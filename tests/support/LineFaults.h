#pragma once
// Faults of a scripted run against the fake radio on a virtual link, as
// words, one fault a string:
//
//   "Kind prefix"      a FakeRadio fault on the next frame that begins with
//                      prefix (hex): Silence, ShortReply, WrongFirstByte,
//                      Garbage, LineDrop, Doubled
//   "lost prefix"      the radio acts on it; its answer is lost
//   "unheard prefix"   the line loses the frame: the radio never hears it
//   "late prefix ms"   the radio acts on it; its answer comes ms late
//   "copy prefix ms"   the answer comes, and a copy of it ms later
//   "twice prefix ms"  the answer comes ms late, and a copy with it: the
//                      host finds both at once (a doubled or noisy answer)
//   "delay prefix ms"  the answer to every such frame comes ms later
//   "spoilt prefix hex"  the radio acts on it; its answer arrives as these
//                      bytes instead (spoilt on the line)
//   "paced"            every byte takes its line time (9600 baud, 8N2)
//   "sends hex at"     the radio sends these bytes of its own accord at ms
//                      `at`; "sends hex from every until" again and again,
//                      every `every` ms from `from` until `until`
//
// Each but "delay" strikes the next frame that begins with prefix, once;
// "unheard", "late", "copy", "twice" and "spoilt" take a further number n to strike
// the n-th such frame instead ("late 080D 440 2").

#include <QString>
#include <QStringList>

#include "support/FakeRadio.h"
#include "support/VirtualLink.h"

namespace vqtest {

void applyLineFaults(const QStringList &faults, FakeRadio &radio, VirtualLink &link);

// The user's answers to the link errors, in turn: R (Retry) or C (Cancel),
// each followed by how long the user takes, in ms, when it is not at once
// ("R221C243"). A warning is acknowledged at once; a link error beyond the
// list is cancelled.
void answerLinkErrors(const QString &answers, VirtualLink &link);

}  // namespace vqtest
