/*
 * Turns each fault string into one of three things: a setting on the link (pacing, or bytes the
 * radio sends at set times), a FakeRadio fault, or a line rule. Line rules go into one list shared
 * by the two hooks installed on the link. `loseFrame` asks that list whether a written frame is
 * lost; `carry` asks it how an answer arrives. `strike` picks the rule for a frame and drops it
 * once used. `answerLinkErrors` separately queues the user's prompt answers for `link.decide`.
 */
#include "support/LineFaults.h"

#include <memory>
#include <optional>

namespace vqtest {

namespace {

struct Rule {
    enum Kind { Unheard, Late, Copy, Delay, Twice, Spoilt };
    Kind kind;
    QByteArray prefix;
    double ms = 0;
    int skip = 0;  // such frames to pass over first
    QByteArray bytes;  // a spoilt answer
};

// The first rule of these kinds that strikes the frame; a rule that strikes
// once goes.
std::optional<Rule> strike(QList<Rule> &rules, const QByteArray &frame, bool unheard)
{
    for (qsizetype i = 0; i < rules.size(); ++i) {
        Rule &rule = rules[i];
        // An Unheard rule only ever answers `loseFrame` (unheard true); every other kind only
        // answers `carry`, so one frame can meet one rule of each side.
        if ((rule.kind == Rule::Unheard) != unheard || !frame.startsWith(rule.prefix))
            continue;
        // `skip` counts down over matching frames first; e.g. "late 080D 440 2" stores skip 1, so
        // the first 08 0D passes and the second is struck.
        if (rule.skip > 0) {
            --rule.skip;
            continue;
        }
        const Rule struck = rule;
        // A Delay rule stays in the list and strikes every matching frame.
        if (rule.kind != Rule::Delay)
            rules.removeAt(i);
        return struck;
    }
    return std::nullopt;
}

}  // namespace

void applyLineFaults(const QStringList &faults, FakeRadio &radio, VirtualLink &link)
{
    auto rules = std::make_shared<QList<Rule>>();
    static const QStringList kinds{"Silence", "ShortReply", "WrongFirstByte", "Garbage", "LineDrop", "Doubled"};
    static const QStringList lineKinds{"unheard", "late", "copy", "delay", "twice", "spoilt"};
    for (const QString &fault : faults) {
        const QStringList f = fault.split(QLatin1Char(' '));
        const QString what = f.value(0);
        const QByteArray prefix = QByteArray::fromHex(f.value(1).toLatin1());
        if (what == QLatin1String("paced")) {
            link.paced = true;
        } else if (what == QLatin1String("sends")) {
            const double from = f.value(2).toDouble();
            const double every = f.value(3).toDouble();
            const double until = f.size() > 4 ? f.value(4).toDouble() : from;
            // A step of zero or less becomes until - from + 1, so the loop runs once; "sends 06
            // 500" has from = until = 500 and sends at 500 only.
            for (double at = from; at <= until; at += every > 0 ? every : until - from + 1)
                link.schedule(at, [&link, prefix] { link.radioSends(prefix); });
        } else if (what == QLatin1String("lost")) {
            radio.faults << RadioFault::answerLost(prefix);
        } else if (kinds.contains(what)) {
            radio.faults << RadioFault::onFrame(RadioFault::Kind(kinds.indexOf(what)), prefix);
        } else if (lineKinds.contains(what)) {
            const auto kind = Rule::Kind(lineKinds.indexOf(what));
            const bool timed = kind != Rule::Unheard && kind != Rule::Spoilt;
            const bool spoilt = kind == Rule::Spoilt;
            // The count follows the ms for timed kinds and the hex bytes for spoilt, so it is word
            // 3; for unheard it is word 2. When it is missing, it is 1.
            const int n = f.value(timed || spoilt ? 3 : 2, QStringLiteral("1")).toInt();
            *rules << Rule{kind, prefix, timed ? f.value(2).toDouble() : 0.0, std::max(1, n) - 1,
                           spoilt ? QByteArray::fromHex(f.value(2).toLatin1()) : QByteArray()};
        } else {
            qFatal("unknown line fault");
        }
    }
    // The shared list outlives this call through the copies of `rules` held by both lambdas.
    link.loseFrame = [rules](const QByteArray &frame) { return strike(*rules, frame, true).has_value(); };
    link.carry = [rules](const QByteArray &frame, const QByteArray &answer) {
        const std::optional<Rule> struck = strike(*rules, frame, false);
        if (!struck)
            return QList<VirtualLink::Piece>{{0, answer}};
        if (struck->kind == Rule::Copy)
            return QList<VirtualLink::Piece>{{0, answer}, {struck->ms, answer}};
        if (struck->kind == Rule::Spoilt)
            return QList<VirtualLink::Piece>{{0, struck->bytes}};
        if (struck->kind == Rule::Twice)
            return QList<VirtualLink::Piece>{{struck->ms, answer}, {struck->ms, answer}};
        return QList<VirtualLink::Piece>{{struck->ms, answer}};
    };
}

void answerLinkErrors(const QString &answers, VirtualLink &link)
{
    auto queue = std::make_shared<QList<std::pair<vq::PromptAnswer, double>>>();
    // "R221C243" yields (Retry, 221) and (Cancel, 243). Any letter but R means Cancel, and a
    // letter with no digits gets 0 ms.
    for (qsizetype i = 0; i < answers.size();) {
        const QChar letter = answers.at(i++);
        qsizetype end = i;
        while (end < answers.size() && answers.at(end).isDigit())
            ++end;
        const double ms = answers.mid(i, end - i).toDouble();
        i = end;
        *queue << std::make_pair(letter == QLatin1Char('R') ? vq::PromptAnswer::Retry : vq::PromptAnswer::Cancel, ms);
    }
    link.decide = [queue, &link](vq::LinkPrompt kind) {
        // The reset runs on every prompt, so a warning, or a link error past the queue, is
        // answered without delay.
        link.answerDelayMs = 0;
        if (kind != vq::LinkPrompt::LinkError)
            return vq::PromptAnswer::Ok;
        if (queue->isEmpty())
            return vq::PromptAnswer::Cancel;
        const auto [answer, ms] = queue->takeFirst();
        link.answerDelayMs = ms;
        return answer;
    };
}

}  // namespace vqtest
