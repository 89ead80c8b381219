#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace tessaro {

// A list that is empty in almost every place it is kept (a row's failures, its warnings): one
// pointer while empty, its items behind it once it has some. Read and added to as a vector.
template <class T>
class RareList {
  public:
    RareList() = default;
    RareList(const RareList& other)
        : items_(other.items_ ? std::make_unique<std::vector<T>>(*other.items_) : nullptr) {}
    RareList(RareList&&) noexcept = default;
    RareList& operator=(const RareList& other) {
        if (this != &other) RareList(other).swap(*this);
        return *this;
    }
    RareList& operator=(RareList&&) noexcept = default;

    bool empty() const { return !items_ || items_->empty(); }
    bool isEmpty() const { return empty(); }
    std::size_t size() const { return items_ ? items_->size() : 0; }

    const T& operator[](std::size_t i) const { return (*items_)[i]; }
    T& operator[](std::size_t i) { return (*items_)[i]; }
    const T* begin() const { return items_ ? items_->data() : nullptr; }
    const T* end() const { return items_ ? items_->data() + items_->size() : nullptr; }

    bool contains(const T& item) const {
        for (const T& t : *this)
            if (t == item) return true;
        return false;
    }

    void push_back(T item) { items().push_back(std::move(item)); }
    RareList& operator<<(T item) {
        push_back(std::move(item));
        return *this;
    }
    // Lets go of the spare room; of the list's own memory too when it is empty.
    void shrink_to_fit() {
        if (empty())
            items_.reset();
        else
            items_->shrink_to_fit();
    }
    void swap(RareList& other) noexcept { items_.swap(other.items_); }

  private:
    std::vector<T>& items() {
        if (!items_) items_ = std::make_unique<std::vector<T>>();
        return *items_;
    }

    std::unique_ptr<std::vector<T>> items_;
};

}  // namespace tessaro
