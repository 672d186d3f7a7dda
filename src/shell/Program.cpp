/*
 * Both text helpers choose by UseChinese at call time, so texts fetched after a language change
 * follow it.
 */
#include "shell/Program.h"

#include "resources/StringTable.h"

namespace vq {

QString Program::LoadLangString(int id) const
{
    return vq::LoadLangString(id, UseChinese);
}

QString Program::pick(const char *chinese, const char *english) const
{
    return QString::fromUtf8(UseChinese ? chinese : english);
}

}  // namespace vq
