// Writes values into text meshes, and fits long texts into the room of short ones.
#pragma once

#include <functional>
#include <string>

#include "engine/render/text_mesh.h"

namespace pinloop {

class TextMeshExt final {
public:
    template <class T>
    static TextMesh& From(TextMesh& mesh, const T& val) {
        if constexpr (std::convertible_to<T, std::string_view>) {
            mesh.SetText(val);
        } else {
            mesh.SetText(ToText(val));
        }
        return mesh;
    }
};

class TextSetScaleExt final {
public:
    // Replaces the object's scale, so that a longer text takes the room of `maxLength` characters.
    static void SetTextScale(TextMesh& textMesh, int maxLength);
};

// A value that shows itself in a text mesh whenever it changes.
template <class T>
class TextWrap final {
public:
    using Converter = std::function<std::string(const T&)>;

    explicit TextWrap(TextMesh& mesh) : mesh_(mesh) {}
    TextWrap(TextMesh& mesh, T initVal) : mesh_(mesh) { setValue(std::move(initVal)); }

    const T& Value() const { return myValue_; }

    void SetValue(T value) {
        if (value == myValue_) return;
        if (!customConv_) return setValue(std::move(value));
        myValue_ = std::move(value);
        mesh_->SetText(customConv_(myValue_));
    }

    // Writes the plain text form, past the converter, also when the value is the same.
    void setValue(T value) {
        myValue_ = std::move(value);
        TextMeshExt::From(*mesh_, myValue_);
    }

    void SetCustomConverter(Converter conv) { customConv_ = std::move(conv); }

private:
    Ref<TextMesh> mesh_;
    T myValue_{};
    Converter customConv_;
};

}  // namespace pinloop
