#include "Picture.h"

#include "JPEGImage.h"

namespace Vcl {

GraphicClasses& GraphicClasses::instance()
{
    static GraphicClasses registry;
    return registry;
}

GraphicClasses::GraphicClasses()
{
    add(QStringLiteral("TJPEGImage"), [] { return std::make_unique<TJPEGImage>(); });
}

void GraphicClasses::add(const QString& className, Factory factory)
{
    m_factories.insert(className, std::move(factory));
}

std::unique_ptr<TGraphic> GraphicClasses::create(const QString& className) const
{
    const auto found = m_factories.find(className);
    return found == m_factories.end() ? nullptr : found.value()();
}

TPicture::TPicture(QObject* parent) : QObject(parent) {}

TPicture::~TPicture() = default;

void TPicture::setData(const TaggedData& data)
{
    std::unique_ptr<TGraphic> graphic = GraphicClasses::instance().create(data.className);
    if (graphic)
        graphic->LoadFromBytes(data.bytes);
    m_data = data;
    m_graphic = std::move(graphic);
    emit changed();
}

} // namespace Vcl
