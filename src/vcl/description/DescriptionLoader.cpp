// Index of this file:
//   [SECTION] Loader: the root, then each component in the stored order
//   [SECTION] Properties: dotted paths, values converted to the property's type
//   [SECTION] Handlers and references to components named later
//   [SECTION] Errors: every one names the file and the line
//   [SECTION] Entry points: tree, text, file

#include "DescriptionLoader.h"

#include "ClassRegistry.h"
#include "DescriptionParser.h"
#include "vcl/Component.h"
#include "vcl/Exceptions.h"
#include "vcl/NotifyEvent.h"
#include "vcl/Resources.h"
#include "vcl/TaggedData.h"
#include "vcl/Types.h"
#include "vcl/platform/QtString.h"

#include <QMetaProperty>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace Vcl {

namespace {

// The whole of a file on disk; false with errno telling why it cannot be read.
bool readFile(const std::string& path, std::string& text)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               &std::fclose);
    if (!file)
        return false;
    char buffer[8192];
    std::size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        text.append(buffer, read);
    return !std::ferror(file.get());
}

// [SECTION] Loader: the root, then each component in the stored order
class Loader
{
public:
    Loader(TComponent* root, const String& fileName) : m_root(root), m_file(fileName) {}

    void load(const DescriptionNode& node)
    {
        const QString rootClass = className(m_root);
        if (toQt(node.className) != rootClass)
            fail(node.line, QStringLiteral("the description is of class '%1', not '%2'")
                                .arg(toQt(node.className), rootClass));
        m_root->BeginLoading();
        m_root->setName(node.name);
        m_loaded.append(m_root);
        applyEntries(m_root, node);
        resolveReferences();
        for (TComponent* component : std::as_const(m_loaded))
            component->Loaded();
    }

private:
    struct Reference
    {
        QObject* target;
        QMetaProperty property;
        String name;
        int line;
    };

    static QString className(const QObject* object)
    {
        const QString name = QString::fromLatin1(object->metaObject()->className());
        return name.mid(name.lastIndexOf(u':') + 1);
    }

    void applyEntries(TComponent* component, const DescriptionNode& node)
    {
        for (const DescriptionEntry& entry : node.entries) {
            switch (entry.kind) {
            case DescriptionEntry::Kind::Property:
                setProperty(component, entry);
                break;
            case DescriptionEntry::Kind::Event:
                attachHandler(component, entry);
                break;
            case DescriptionEntry::Kind::Component:
                createComponent(component, *entry.component);
                break;
            }
        }
    }

    void createComponent(TComponent* container, const DescriptionNode& node)
    {
        if (m_root->FindComponent(node.name))
            fail(node.line, QStringLiteral("a second component named '%1'").arg(toQt(node.name)));
        TComponent* component = ComponentClasses::instance().create(node.className, m_root);
        if (!component)
            fail(node.line, QStringLiteral("unknown class '%1'").arg(toQt(node.className)));
        component->BeginLoading();
        component->setName(node.name);
        m_loaded.append(component);
        guarded(node.line, [&] { component->SetParentComponent(container); });
        bindField(component, node);
        applyEntries(component, node);
    }

    // The root's published field of the same name receives the component.
    void bindField(TComponent* component, const DescriptionNode& node)
    {
        const QMetaObject* meta = m_root->metaObject();
        const int index = meta->indexOfProperty(toQt(node.name).toLatin1().constData());
        if (index < 0)
            return;
        const QMetaProperty field = meta->property(index);
        const QMetaObject* fieldClass = field.metaType().metaObject();
        if (!fieldClass || !(field.metaType().flags() & QMetaType::PointerToQObject) ||
            !component->metaObject()->inherits(fieldClass))
            fail(node.line, QStringLiteral("field '%1' cannot hold a %2")
                                .arg(toQt(node.name), toQt(node.className)));
        field.write(m_root, QVariant(field.metaType(), &component));
    }

    // [SECTION] Properties: dotted paths, values converted to the property's type
    // Finds the object and property a dotted path leads to, e.g. Font.Height.
    std::pair<QObject*, QMetaProperty> resolvePath(QObject* target, const String& path, int line)
    {
        const QStringList parts = toQt(path).split(u'.');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const QMetaProperty property = findProperty(target, parts[i], line);
            if (i == parts.size() - 1)
                return {target, property};
            QObject* inner = nullptr;
            if (property.metaType().flags() & QMetaType::PointerToQObject)
                inner = property.read(target).value<QObject*>();
            if (!inner)
                fail(line,
                     QStringLiteral("property '%1' has no properties of its own").arg(parts[i]));
            target = inner;
        }
        return {};
    }

    // An invalid property for a setting that the target's class ignores.
    QMetaProperty findProperty(QObject* target, const QString& name, int line)
    {
        const QMetaObject* meta = target->metaObject();
        const int index = meta->indexOfProperty(name.toLatin1().constData());
        if (index < 0 && ignoresSetting(meta, name))
            return {};
        if (index < 0 || name == QLatin1String("objectName"))
            fail(line, QStringLiteral("unknown property '%1' of %2").arg(name, className(target)));
        return meta->property(index);
    }

    // The settings named in the class info "IgnoredSettings" are stored in descriptions for
    // their design, and not used.
    static bool ignoresSetting(const QMetaObject* meta, const QString& name)
    {
        const int index = meta->indexOfClassInfo("IgnoredSettings");
        return index >= 0 &&
               QString::fromLatin1(meta->classInfo(index).value()).split(u' ').contains(name);
    }

    void setProperty(TComponent* component, const DescriptionEntry& entry)
    {
        // Plain variables, not a structured binding: the lambdas below capture them, which
        // clang before 16 refuses for bindings.
        const auto resolved = resolvePath(component, entry.name, entry.line);
        QObject* const target = resolved.first;
        const QMetaProperty property = resolved.second;
        if (!property.isValid()) {
            // A setting the class ignores: its value is checked as an integer's, then dropped.
            if (entry.value.kind != DescriptionValue::Kind::Integer)
                wrongKind(entry);
            checkedInt(entry.value, entry);
            return;
        }
        if (property.metaType() == QMetaType::fromType<TNotifyEvent>())
            fail(entry.line, QStringLiteral("'%1' is an event: attach a handler with '->'")
                                 .arg(toQt(entry.name)));
        if (!property.isWritable())
            fail(entry.line, QStringLiteral("property '%1' cannot be set").arg(toQt(entry.name)));
        if ((property.metaType().flags() & QMetaType::PointerToQObject) &&
            entry.value.kind == DescriptionValue::Kind::Identifier) {
            // Components may be named before they are created: set at the end.
            m_references.append({target, property, entry.value.text, entry.line});
            return;
        }
        const QVariant value = convert(property, entry);
        guarded(entry.line, [&] {
            if (!property.write(target, value))
                fail(entry.line,
                     QStringLiteral("invalid value for property '%1'").arg(toQt(entry.name)));
        });
    }

    QVariant convert(const QMetaProperty& property, const DescriptionEntry& entry)
    {
        const DescriptionValue& value = entry.value;
        const QMetaType type = property.metaType();
        const auto wrong = [&]() -> QVariant { wrongKind(entry); };
        if (property.isEnumType() || property.isFlagType()) {
            const QMetaEnum enumerator = property.enumerator();
            int number = 0;
            if (value.kind == DescriptionValue::Kind::Integer) {
                number = checkedInt(value, entry);
                // A colour may be any 32-bit pattern; any other enumeration only one of its
                // own values, as no other value can be held in its type.
                if (!property.isFlagType() && type != QMetaType::fromType<TColor>() &&
                    !enumerator.valueToKey(number))
                    fail(entry.line, QStringLiteral("%1 is not a value of property '%2'")
                                         .arg(number)
                                         .arg(toQt(entry.name)));
            } else if (value.kind == DescriptionValue::Kind::Identifier && !property.isFlagType()) {
                bool ok = false;
                const QString key = toQt(value.text);
                number = enumerator.keyToValue(key.toLatin1().constData(), &ok);
                if (!ok)
                    fail(entry.line, QStringLiteral("unknown value '%1' for property '%2'")
                                         .arg(key, toQt(entry.name)));
            } else if (value.kind == DescriptionValue::Kind::Set && property.isFlagType()) {
                for (const String& item : value.items) {
                    bool ok = false;
                    const QString key = toQt(item);
                    number |= enumerator.keyToValue(key.toLatin1().constData(), &ok);
                    if (!ok)
                        fail(entry.line, QStringLiteral("unknown value '%1' for property '%2'")
                                             .arg(key, toQt(entry.name)));
                }
            } else {
                return wrong();
            }
            return QVariant(type, &number);
        }
        switch (type.id()) {
        case QMetaType::Int:
            if (value.kind != DescriptionValue::Kind::Integer)
                return wrong();
            return QVariant(checkedInt(value, entry));
        case QMetaType::UInt:
            if (value.kind != DescriptionValue::Kind::Integer)
                return wrong();
            if (value.integer < 0 || value.integer > UINT_MAX)
                fail(entry.line, QStringLiteral("%1 is out of range for property '%2'")
                                     .arg(value.integer)
                                     .arg(toQt(entry.name)));
            return QVariant(uint(value.integer));
        case QMetaType::Bool:
            if (value.kind == DescriptionValue::Kind::Identifier && value.text == u"true")
                return QVariant(true);
            if (value.kind == DescriptionValue::Kind::Identifier && value.text == u"false")
                return QVariant(false);
            return wrong();
        case QMetaType::QString:
            if (value.kind != DescriptionValue::Kind::String)
                return wrong();
            return QVariant(toQt(value.text));
        case QMetaType::QByteArray:
            if (value.kind != DescriptionValue::Kind::Binary)
                return wrong();
            return QVariant(QByteArray(reinterpret_cast<const char*>(value.bytes.data()),
                                       qsizetype(value.bytes.size())));
        default:
            break;
        }
        if (type == QMetaType::fromType<String>()) {
            if (value.kind != DescriptionValue::Kind::String)
                return wrong();
            return QVariant::fromValue(value.text);
        }
        if (type == QMetaType::fromType<TaggedData>() &&
            value.kind == DescriptionValue::Kind::Binary)
            return QVariant::fromValue(TaggedData{value.text, value.bytes});
        return wrong();
    }

    [[noreturn]] void wrongKind(const DescriptionEntry& entry) const
    {
        fail(entry.line,
             QStringLiteral("wrong kind of value for property '%1'").arg(toQt(entry.name)));
    }

    int checkedInt(const DescriptionValue& value, const DescriptionEntry& entry)
    {
        const std::int64_t number = value.integer;
        if (number >= INT_MIN && number <= INT_MAX)
            return int(number);
        // Colours and other 32-bit patterns may be written as unsigned hex.
        if (value.hex && number >= 0 && number <= qint64(UINT_MAX))
            return int(quint32(number));
        fail(entry.line, QStringLiteral("%1 is out of range for property '%2'")
                             .arg(number)
                             .arg(toQt(entry.name)));
    }

    // [SECTION] Handlers and references to components named later
    void attachHandler(TComponent* component, const DescriptionEntry& entry)
    {
        // Plain variables, not a structured binding: the lambdas below capture them, which
        // clang before 16 refuses for bindings.
        const auto resolved = resolvePath(component, entry.name, entry.line);
        QObject* const target = resolved.first;
        const QMetaProperty property = resolved.second;
        if (property.metaType() != QMetaType::fromType<TNotifyEvent>())
            fail(entry.line, QStringLiteral("'%1' is not an event").arg(toQt(entry.name)));
        const QMetaMethod handler = findHandler(entry.handler);
        if (!handler.isValid())
            fail(entry.line, QStringLiteral("unknown handler '%1' of %2")
                                 .arg(toQt(entry.handler), className(m_root)));
        const TNotifyEvent event(m_root, handler);
        guarded(entry.line, [&] { property.write(target, QVariant::fromValue(event)); });
    }

    QMetaMethod findHandler(const String& name) const
    {
        const QMetaObject* meta = m_root->metaObject();
        const QByteArray wanted = toQt(name).toLatin1();
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.name() == wanted && method.parameterCount() == 1 &&
                method.parameterMetaType(0).flags() & QMetaType::PointerToQObject &&
                method.access() == QMetaMethod::Public)
                return method;
        }
        return {};
    }

    void resolveReferences()
    {
        for (const Reference& reference : std::as_const(m_references)) {
            TComponent* component = m_root->FindComponent(reference.name);
            const QMetaObject* wanted = reference.property.metaType().metaObject();
            if (!component)
                fail(reference.line,
                     QStringLiteral("unknown component '%1'").arg(toQt(reference.name)));
            if (wanted && !component->metaObject()->inherits(wanted))
                fail(reference.line,
                     QStringLiteral("'%1' is not a %2")
                         .arg(toQt(reference.name), QString::fromLatin1(wanted->className())));
            guarded(reference.line, [&] {
                reference.property.write(reference.target,
                                         QVariant(reference.property.metaType(), &component));
            });
        }
    }

    // [SECTION] Errors: every one names the file and the line
    // Runs a step of applying; an error it raises is reported at this line.
    template <typename F> void guarded(int line, F&& step)
    {
        try {
            step();
        } catch (const EReadError&) {
            throw;
        } catch (const EOutOfResources&) {
            // The window system ran out of something: no fault of the description, and the
            // user must be told what ran out.
            throw;
        } catch (const Exception& e) {
            fail(line, toQt(e.Message()));
        }
    }

    [[noreturn]] void fail(int line, const QString& message) const
    {
        throw EReadError(m_file + u":" + String(std::to_string(line).c_str()) + u": " +
                         fromQt(message));
    }

    TComponent* m_root;
    const String& m_file;
    QList<TComponent*> m_loaded;
    QList<Reference> m_references;
};

} // namespace

// [SECTION] Entry points: tree, text, file
void loadDescription(TComponent* root, const DescriptionNode& tree, const String& fileName)
{
    Loader(root, fileName).load(tree);
}

void applyDescription(TComponent* root, std::string_view utf8, const String& fileName)
{
    loadDescription(root, *parseDescription(utf8, fileName), fileName);
}

void readDescription(TComponent* root, const std::string& path)
{
    const String fileName = String::fromUtf8(std::string_view(path).substr(path.rfind('/') + 1));
    if (Resources::isResourcePath(path)) {
        const std::optional<Resources::Bytes> bytes = Resources::find(path);
        if (!bytes)
            throw EReadError(fileName + u": cannot be read: it is not built into the program");
        applyDescription(
            root, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
            fileName);
        return;
    }
    std::string text;
    if (!readFile(path, text))
        throw EReadError(fileName + u": cannot be read: " + String::fromUtf8(std::strerror(errno)));
    applyDescription(root, text, fileName);
}

} // namespace Vcl
