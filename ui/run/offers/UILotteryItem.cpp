/*
 * Shows a prize on a wheel cell and plays its win as two chained scale tweens, after which the
 * content gives way to the won mark and the caller's callback runs.
 */
#include "ui/run/offers/UILotteryItem.h"

#include "engine/tween/Tween.h"

namespace game {

void UILotteryItem::SetLotteryItemInfo(std::shared_ptr<const engine::Image> sprite, const std::string& text) {
    if (engine::UIImage* i = icon.Get(); i && sprite) {
        i->SetSprite(std::move(sprite));
        i->SetNativeSize();
    }
    if (engine::Text* t = destext.Get()) t->SetText(text);
}

void UILotteryItem::Pop(std::function<void()> done) {
    if (engine::Text* t = destext.Get()) t->gameObject().SetActive(false);
    engine::RectTransform* content = buffitem.Get();
    // With no content to scale, the mark shows and done runs before Pop returns, so callers must
    // be ready for an immediate callback.
    if (!content) {
        ScaleCallBack();
        if (done) done();
        return;
    }
    engine::Transform& t = content->gameObject().transform();
    t.SetLocalScale({1, 1, 1});
    engine::Ref<UILotteryItem> self(this);
    engine::Ref<engine::RectTransform> ref(content);
    // Growing, holding and shrinking take 0.2 s each, so done runs about 0.6 s after the call. It
    // runs only if the content is alive when the growth ends and the cell is alive at the end.
    engine::Tween::Scale(t, kPopScale, kPopSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetUpdate(true)
        .OnComplete([self, ref, done] {
            engine::RectTransform* c = ref.Get();
            if (!c) return;
            engine::Tween::Scale(c->gameObject().transform(), 1.0f, kPopSeconds)
                .SetEase(engine::Ease::InQuad)
                .SetDelay(kPopHoldSeconds)
                .SetUpdate(true)
                .OnComplete([self, done] {
                    UILotteryItem* cell = self.Get();
                    if (!cell) return;
                    cell->ScaleCallBack();
                    if (done) done();
                });
        });
}

void UILotteryItem::ScaleCallBack() {
    if (engine::RectTransform* c = buffitem.Get()) c->gameObject().SetActive(false);
    if (engine::UIImage* mark = choosedimage.Get()) mark->gameObject().SetActive(true);
}

}  // namespace game
