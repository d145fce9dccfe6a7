#include "gui/lists/VirtualizedVector.h"

#include "gui/core/GUIWidget.h"

#include <algorithm>

VirtualizedVector::VirtualizedVector(int32_t pageSize, int32_t maxPages, std::shared_ptr<ItemsProvider> provider)
    : pageSize_(std::max<int32_t>(pageSize, 1))
    , provider_(std::move(provider))
{
    // The page of a row and its read-ahead neighbour must both survive trimming.
    maxPages_ = std::max<int32_t>(maxPages, pageSize_ > 1 ? 2 : 1);
    pageIndex_.max_load_factor(1.0f);
    if (provider_)
        provider_->setListener(this);
}

VirtualizedVector::~VirtualizedVector()
{
    if (provider_ && provider_->getListener() == this)
        provider_->setListener(nullptr);
}

void VirtualizedVector::requestPage(int32_t page)
{
    auto found = pageIndex_.find(page);
    if (found != pageIndex_.end()) {
        pages_.splice(pages_.begin(), pages_, found->second);
        return;
    }
    pages_.push_front(PageNode{page, Rows()});
    pageIndex_[page] = pages_.begin();
    loadPage(page);
}

void VirtualizedVector::storePage(int32_t page, const Rows& rows)
{
    auto found = pageIndex_.find(page);
    if (found != pageIndex_.end())
        found->second->rows = rows;
}

void VirtualizedVector::loadPage(int32_t page)
{
    Rows rows(static_cast<size_t>(pageSize_));
    if (provider_) {
        const int64_t first = int64_t(page) * pageSize_;
        for (int32_t k = 0; k < pageSize_; ++k) {
            const int64_t index = first + k;
            if (index >= 0 && index <= INT32_MAX) {
                const int i = int(index);
                rows[size_t(k)] = provider_->get(i);
            }
        }
    }
    storePage(page, rows);
}

VirtualizedVector::Row& VirtualizedVector::itemAt(int32_t page, int32_t position)
{
    return pageIndex_.at(page)->rows.at(size_t(position));
}

void VirtualizedVector::trim()
{
    while (int32_t(pages_.size()) > maxPages_) {
        pageIndex_.erase(pages_.back().page);
        pages_.pop_back();
    }
}

int32_t VirtualizedVector::readRowCount()
{
    rowCount_ = provider_ ? std::max(provider_->size(), 0) : 0;
    return rowCount_;
}

VirtualizedVector::Row VirtualizedVector::read(int32_t index)
{
    if (index < 0)
        return Row();
    const int32_t page = index / pageSize_;
    const int32_t position = index % pageSize_;
    requestPage(page);
    if (position > pageSize_ / 2 && page < readRowCount() / pageSize_)
        requestPage(page + 1);
    else if (page > 0 && position < pageSize_ / 2)
        requestPage(page - 1);
    trim();
    return itemAt(page, position);
}

void VirtualizedVector::dropPage(int32_t page)
{
    auto found = pageIndex_.find(page);
    if (found == pageIndex_.end())
        return;
    pages_.erase(found->second);
    pageIndex_.erase(found);
}

void VirtualizedVector::dropAll()
{
    rowCount_ = -1;
    pageIndex_.clear();
    pages_.clear();
}

std::vector<int32_t> VirtualizedVector::cachedPages() const
{
    std::vector<int32_t> out;
    for (const auto& node : pages_)
        out.push_back(node.page);
    return out;
}

void VirtualizedVector::onCollectionChanged(ChangeType type, const std::vector<int>& indices)
{
    switch (type) {
    case ChangeType::Update: {
        std::vector<int> changed;
        for (int index : indices) {
            if (index < 0)
                continue;
            const int32_t page = index / pageSize_;
            if (!isCached(page))
                continue;
            const int64_t first = int64_t(page) * pageSize_;
            for (int32_t k = 0; k < pageSize_ && first + k <= INT32_MAX; ++k)
                changed.push_back(int(first + k));
            dropPage(page);
        }
        if (downstream_)
            downstream_->onCollectionChanged(ChangeType::Update, changed);
        break;
    }
    case ChangeType::Reset:
        dropAll();
        if (downstream_)
            downstream_->onCollectionChanged(ChangeType::Reset, {});
        break;
    case ChangeType::Selection:
        if (downstream_)
            downstream_->onCollectionChanged(ChangeType::Selection, indices);
        break;
    default:
        break;
    }
}
