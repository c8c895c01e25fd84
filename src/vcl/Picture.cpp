#include "Picture.h"

#include "description/ClassRegistry.h"

namespace Vcl {

TPicture::TPicture(QObject* parent) : QObject(parent) {}

TPicture::~TPicture() = default;

void TPicture::setData(const TaggedData& data)
{
    std::unique_ptr<TGraphic> graphic(GraphicClasses::instance().create(data.className));
    if (graphic)
        graphic->LoadFromBytes(data.bytes);
    m_data = data;
    m_graphic = std::move(graphic);
    emit changed();
}

} // namespace Vcl
