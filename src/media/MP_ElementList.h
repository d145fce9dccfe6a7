#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct MAGIC_MATERIAL;
class MP_Device;
class MP_ELEMENT;

// The shaders or programs of the device, found by description and made on
// first need. Indices stay valid: the list only grows until cleared.
class MP_ElementList {
public:
    MP_ElementList() = default;
    virtual ~MP_ElementList();
    MP_ElementList(const MP_ElementList&) = delete;
    MP_ElementList& operator=(const MP_ElementList&) = delete;

    // The index of the first element that is the same as the description,
    // else of a new one made for it (the description must outlive it); -1
    // when no element can be made.
    virtual int32_t findOrAdd(const MAGIC_MATERIAL* description, MP_Device* device);
    virtual std::unique_ptr<MP_ELEMENT> newElement(MP_Device* device) = 0;

    // Deletes every element.
    void clear();
    size_t size() const { return elements.size(); }
    // Null for an index out of range.
    MP_ELEMENT* element(int32_t index) const;

    std::vector<std::unique_ptr<MP_ELEMENT>> elements;

protected:
    // Creates the element for the description and appends it: its index.
    int32_t append(std::unique_ptr<MP_ELEMENT> element, const MAGIC_MATERIAL* description, MP_Device* device);
};
