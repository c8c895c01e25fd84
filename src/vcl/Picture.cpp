/*
 * Turns tagged bytes into a graphic of the class they name, then tells the listeners.
 */
#include "Picture.h"

#include "ClassInfo.h"
#include "description/ClassRegistry.h"

namespace Vcl {

VCL_CLASS_INFO(TPicture, TObject, property("Data", &TPicture::Data, &TPicture::setData),
               property("Width", &TPicture::Width), property("Height", &TPicture::Height))

TPicture::TPicture() = default;

TPicture::~TPicture() = default;

void TPicture::setData(const TaggedData& data)
{
    // Loaded into a local first: if loading raises, the old data and graphic both stay.
    std::unique_ptr<TGraphic> graphic(GraphicClasses::instance().create(data.className));
    if (graphic)
        graphic->LoadFromBytes(data.bytes);
    m_data = data;
    m_graphic = std::move(graphic);
    changed();
}

} // namespace Vcl
