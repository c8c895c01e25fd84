/*
 * Reduces the exception being handled to a kind and a message, for reporting from a catch-all.
 */
#include "Exceptions.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace Vcl {

// m_utf8 is converted from m_message, so m_message must stay declared first.
Exception::Exception(String message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

static String demangledCurrentExceptionType()
{
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (!type)
        return u"Exception";
    int status = 0;
    char* name = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    String result = String::fromUtf8(status == 0 && name ? name : type->name());
    // The demangled name is malloc'ed; freeing null after a failure is harmless.
    std::free(name);
    return result;
}

ErrorReport describeCurrentException()
{
    try {
        // Rethrows to match by type; outside a handler this would call std::terminate.
        throw;
    } catch (const Exception& e) {
        return {e.ClassName(), e.Message()};
    } catch (const std::exception& e) {
        return {demangledCurrentExceptionType(), String::fromUtf8(e.what())};
    } catch (...) {
        return {demangledCurrentExceptionType(), String()};
    }
}

} // namespace Vcl
