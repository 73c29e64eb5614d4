// The bases of the components that restyle their object for each theme.
#pragma once

#include "ui/themes/theme_item.h"

namespace pinloop {

// It follows the current theme from its first enabling to its destruction, also while a theme hides it.
class ZTThemeBase : public Component {
public:
    // Null stands for an empty entry. Setting copies the entries; one of the wrong kind becomes empty.
    virtual std::vector<const ThemeItem*> ThemeItems() const = 0;
    virtual void SetThemeItems(const std::vector<const ThemeItem*>& entries) = 0;
    virtual Color GetColor() const { return Colors::kClear; }
    virtual void SetColor(Color) {}

    // The one that was last asked for.
    const std::string& ThemeName() const { return themeName_; }
    // False when there is no entry for the theme, which changes nothing, or when the entry hides the object.
    virtual bool Change(const std::string& themeName);
    virtual void ResetTheme();

    // Moves the object by the entry's offset from where it woke.
    bool useOffset = false;

protected:
    const ThemeItem* FindItem(std::string_view themeName) const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    std::string themeName_;
    Vec3 orgPos_{0, 0, 0};
};

// With entries of one kind.
template <class Item>
class ZTThemeOf : public ZTThemeBase {
public:
    // The reference lasts until the next entry is added.
    Item& AddItem(const std::string& themeName) {
        Item& item = items_.emplace_back().emplace();
        item.themeName = themeName;
        return item;
    }

    std::vector<const ThemeItem*> ThemeItems() const final {
        std::vector<const ThemeItem*> entries;
        for (const std::optional<Item>& item : items_) entries.push_back(item ? &*item : nullptr);
        return entries;
    }

    void SetThemeItems(const std::vector<const ThemeItem*>& entries) final {
        std::vector<std::optional<Item>> items;
        for (const ThemeItem* entry : entries) {
            const auto* item = dynamic_cast<const Item*>(entry);
            items.push_back(item ? std::optional(*item) : std::nullopt);
        }
        items_ = std::move(items);
    }

protected:
    const Item* ItemFor(std::string_view themeName) const {
        return static_cast<const Item*>(FindItem(themeName));
    }

private:
    std::vector<std::optional<Item>> items_;
};

// Whose entries colour the `Target` renderer on the object.
template <class Item, class Target>
class ZTThemeTinting : public ZTThemeOf<Item> {
public:
    Color GetColor() const final { return target() ? target()->color : Colors::kClear; }
    void SetColor(Color color) final {
        if (target()) target()->color = color;
    }

protected:
    Target* target() const { return this->object().template GetComponent<Target>(); }
};

}  // namespace pinloop
