#pragma once
// An image: a sprite, or a plain colour when it has none, stretched over its rectangle. A filled
// image shows only a part of itself (the fill amount, 0..1) from one side, horizontally or
// vertically, as health and progress bars do. Optionally keeps the sprite's aspect ratio inside
// the rectangle. Drawn in the render phase. Main thread only.
#include <memory>

#include "engine/render/sprite.hpp"
#include "engine/render/targets.hpp"
#include "engine/ui/graphic.hpp"

namespace eng::ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };
// Where a fill starts: the left or bottom side, or the right or top side.
enum class FillOrigin { LeftOrBottom, RightOrTop };
enum class PreserveAspect { No, Yes };

class Image : public Cloneable<Image, Graphic>, public SpriteTarget {
public:
    std::shared_ptr<Sprite> GetSprite() const override { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) override { sprite_ = std::move(sprite); }

    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    // Clamped to 0..1; only a filled image shows it.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    PreserveAspect GetPreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(PreserveAspect value) { preserveAspect_ = value; }

    void Draw(const DrawContext& context) override;

private:
    std::shared_ptr<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::LeftOrBottom;
    float fillAmount_ = 1;
    PreserveAspect preserveAspect_ = PreserveAspect::No;
};

}  // namespace eng::ui
