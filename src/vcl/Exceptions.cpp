#include "Exceptions.h"

#include <cxxabi.h>
#include <typeinfo>

namespace Vcl {

Exception::Exception(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

static QString demangledCurrentExceptionType()
{
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (!type)
        return QStringLiteral("Exception");
    int status = 0;
    char* name = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    QString result = QString::fromLatin1(status == 0 && name ? name : type->name());
    std::free(name);
    return result;
}

ErrorReport describeCurrentException()
{
    try {
        throw;
    } catch (const Exception& e) {
        return {e.ClassName(), e.Message()};
    } catch (const std::exception& e) {
        return {demangledCurrentExceptionType(), QString::fromUtf8(e.what())};
    } catch (...) {
        return {demangledCurrentExceptionType(), QString()};
    }
}

} // namespace Vcl
