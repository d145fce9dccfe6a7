#include "media/MP_ElementList.h"

#include "media/MP_ELEMENT.h"

MP_ElementList::~MP_ElementList() = default;

int32_t MP_ElementList::findOrAdd(const MAGIC_MATERIAL* description, MP_Device* device)
{
    if (!description)
        return -1;
    for (size_t i = 0; i < elements.size(); ++i)
        if (elements[i] && elements[i]->isSame(*description))
            return int32_t(i);
    return append(newElement(device), description, device);
}

int32_t MP_ElementList::append(std::unique_ptr<MP_ELEMENT> element, const MAGIC_MATERIAL* description,
                               MP_Device* device)
{
    if (!element)
        return -1;
    element->create(description, device);
    elements.push_back(std::move(element));
    return int32_t(elements.size() - 1);
}

void MP_ElementList::clear()
{
    elements.clear();
}

MP_ELEMENT* MP_ElementList::element(int32_t index) const
{
    return index >= 0 && size_t(index) < elements.size() ? elements[size_t(index)].get() : nullptr;
}
