/*
 * Recognises swipes, draws page dots and slides a row of items so that one is in view. A drag
 * passes through Recognize to OnActionSwipe, which the gallery connects to OnSwipe and so to
 * MoveToClild. A move changes the current item and raises its events at once, while the dots and
 * the focus message wait for OnSettled. Initialize has to come first: it records the position that
 * moves are measured from, and earlier moves are ignored.
 */
#include "ui/shop/UISwipeGallery.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/helpers/Extensions.h"

#include <numbers>

using namespace Engine;
using namespace Infrastructure;

namespace UI {

namespace {

constexpr float AngleTolerance = 10.0f;
constexpr float SlideSeconds = 0.4f;
constexpr float DotSeconds = 0.01f;

} // namespace

float UIDragAndDrop::ReturnAngleOfSwipe(Vector2 start, Vector2 current) {
    const Vector2 travel = current - start;
    // Taking the absolute value folds up and down together: travels of (100, 10) and (100, -10)
    // both give about 5.7 degrees, and (-100, 10) about 174.3.
    return std::abs(std::atan2(travel.y, travel.x)) * 180.0f / std::numbers::pi_v<float>;
}

bool UIDragAndDrop::IsHorizontalSwipe(float angle) {
    // Both ends of the range are horizontal, so 5.7 and 174.3 pass and 12 does not.
    return angle < AngleTolerance || angle > 180.0f - AngleTolerance;
}

bool UIDragAndDrop::IsVerticalSwipe(float angle) {
    return std::abs(angle - 90.0f) < AngleTolerance;
}

void UIDragAndDrop::Describe(Fields& fields) {
    fields("horizontalThreshhold", _horizontalThreshhold)("verticalThreshhold", _verticalThreshhold);
}

void UIDragAndDrop::OnBeginDrag(const PointerEvent& event) {
    _isDrag = true;
    // The start is where the pointer was pressed, so travel made before the drag began counts too.
    _startPosition = event.pressPosition;
}

void UIDragAndDrop::OnDrag(const PointerEvent& event) {
    const SwipeDirection direction = _isDrag && _activeInput ? Recognize(event.position) : SwipeDirection::None;
    if (direction == SwipeDirection::None) {
        return;
    }
    // Ends the drag before the callback runs, so its further movement gives no second swipe. The
    // next one needs a new OnBeginDrag.
    DropDrag();
    if (OnActionSwipe) {
        OnActionSwipe(direction);
    }
}

SwipeDirection UIDragAndDrop::Recognize(Vector2 endPosition) const {
    const Vector2 travel = endPosition - _startPosition;
    const float angle = ReturnAngleOfSwipe(_startPosition, endPosition);
    // Distance and angle must both fit. With the default thresholds, a travel of (-160, 10) is
    // long enough and lies at about 176 degrees, so it gives Right, the next item. A diagonal of
    // (160, 160) lies at 45 degrees and gives None.
    if (std::abs(travel.y) >= _verticalThreshhold && IsVerticalSwipe(angle)) {
        return travel.y > 0.0f ? SwipeDirection::Down : SwipeDirection::Up;
    }
    if (std::abs(travel.x) >= _horizontalThreshhold && IsHorizontalSwipe(angle)) {
        return travel.x > 0.0f ? SwipeDirection::Left : SwipeDirection::Right;
    }
    return SwipeDirection::None;
}

void UIGalleryPoint::Describe(Fields& fields) {
    fields("image", _image);
}

void UIGalleryPoint::DoColor(Color color) {
    Tweens::Tint(*_image, color, DotSeconds);
}

void UIGalleryPoints::Describe(Fields& fields) {
    fields("dotPrefab", _dotPrefab)("anchor", _anchor)("activeColor", _activeColor)("inactiveColor", _inactiveColor);
}

void UIGalleryPoints::Initialize(int numImanges, int currentActive) {
    // Removes the dots of an earlier call, so that calling again does not add to them.
    ClearAll();
    for (int i = 0; i < numImanges; ++i) {
        _dots.emplace_back(&Instantiate<UIGalleryPoint>(_dotPrefab, _anchor.Get()));
    }
    SetActiveDot(currentActive);
}

void UIGalleryPoints::SetActiveDot(int imageId) {
    for (int i = 0; i < std::ssize(_dots); ++i) {
        _dots[i]->DoColor(i == imageId ? _activeColor : _inactiveColor);
    }
}

void UIGalleryPoints::ClearAll() {
    _dots.clear();
    TransformEx::Clear(*_anchor);
}

void UISwipeGallery::Describe(Fields& fields) {
    fields("content", _content)("pointDisplay", _pointDisplay)("dragComponent", _dragComponent);
}

void UISwipeGallery::Initialize() {
    // Only the first call records the position and connects the dots and the drag; a later one
    // just sends the focus message again.
    if (!std::exchange(_isInitialized, true)) {
        _firstItemContentX = _content->LocalPosition().x;
        if (_pointDisplay) {
            _pointDisplay->Initialize(_content->ChildCount(), _currentItem);
        }
        if (_dragComponent) {
            _dragComponent->OnActionSwipe = [this](SwipeDirection direction) { OnSwipe(direction); };
        }
    }
    SendFocusedMessage();
}

// With items at x = 0, 100 and 200 and a first content position of 50, a move to item 2 slides the
// content to 50 - (200 - 0) = -150.
void UISwipeGallery::MoveToClild(int itemId, bool animated) {
    if (!_isInitialized || _content->ChildCount() == 0) {
        return;
    }
    // A request for item 5 of 3 becomes item 2. The slide and the events still follow, even if the
    // item is the same.
    _currentItem = Math::Clamp(itemId, 0, MaxItemId());
    // Measured from the first item, so that a move made in the middle of another still ends square on its item.
    const float x = _firstItemContentX - (GetFocusedChild().LocalPosition().x - _content->Child(0).LocalPosition().x);
    // Only one slide may drive the content at a time.
    _slide.Kill();
    _slide = Tweens::LocalMoveX(*_content, x, SlideSeconds).SetId(this).OnComplete([this] { OnSettled(); });
    if (!animated) {
        // Finishing the tween at once turns the move into a jump along the same path as an
        // animated one.
        _slide.Complete();
    }
    OnChange.Raise(GetFocusedChild());
    OnPageChange.Raise(_currentItem);
}

void UISwipeGallery::OnSwipe(SwipeDirection direction) {
    if (!_slide.IsActive()) {
        MoveToClild(_currentItem + (direction == SwipeDirection::Right ? 1 : -1), true);
    }
}

void UISwipeGallery::SendFocusedMessage() const {
    // The count is checked first, because an empty gallery has no focused child to ask.
    if (auto* listener = _content->ChildCount() > 0 ? GetFocusedChild().GetComponent<IFocusListener>() : nullptr) {
        listener->OnFocused();
    }
}

void UISwipeGallery::Clear() {
    TransformEx::Clear(*_content);
    // The old index could lie past the end of the items added next.
    _currentItem = 0;
}

void UISwipeGallery::OnSettled() {
    if (_pointDisplay) {
        _pointDisplay->SetActiveDot(_currentItem);
    }
    SendFocusedMessage();
}

} // namespace UI
