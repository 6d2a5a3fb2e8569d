#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"

namespace Engine {
class Image;
}

namespace UI {

/// Where the view goes, which is against the finger.
enum class SwipeDirection { None, Left, Right, Up, Down };

/// Turns a drag into at most one swipe.
class UIDragAndDrop final : public Engine::Component, public Engine::IDragHandler {
public:
    /// In degrees, from 0 (to the right) to 180 (to the left).
    static float ReturnAngleOfSwipe(Engine::Vector2 start, Engine::Vector2 current);
    static bool IsHorizontalSwipe(float angle);
    static bool IsVerticalSwipe(float angle);

    void Describe(Engine::Fields& fields) override;

    void ActiveSwipe(bool isActive) { _activeInput = isActive; }
    void DropDrag() { _isDrag = false; }

    std::function<void(SwipeDirection)> OnActionSwipe;

private:
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent&) override { DropDrag(); }

    SwipeDirection Recognize(Engine::Vector2 endPosition) const;

    float _horizontalThreshhold = 150.0f;
    float _verticalThreshhold = 120.0f;
    Engine::Vector2 _startPosition;
    bool _isDrag = false;
    bool _activeInput = true;
};

class UIGalleryPoint final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void DoColor(Engine::Color color);

private:
    Engine::Ref<Engine::Image> _image;
};

/// A dot for each item of a gallery, that of the shown one lit.
class UIGalleryPoints final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize(int numImanges, int currentActive);
    void SetActiveDot(int imageId);
    void ClearAll();

private:
    Engine::PrefabPtr _dotPrefab;
    Engine::Color _activeColor = Engine::Color::White;
    Engine::Color _inactiveColor{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Ref<Engine::GameObject> _anchor;
    std::vector<Engine::Ref<UIGalleryPoint>> _dots;
};

/// For a component on a gallery's item that wants to know when it has come to rest in view.
class IFocusListener {
public:
    virtual void OnFocused() = 0;

protected:
    ~IFocusListener() = default;
};

/// Slides a row of items, the children of its content, so that one at a time is in view.
class UISwipeGallery final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// With the items in place and the first of them in view.
    void Initialize();
    int CurrentItem() const { return _currentItem; }
    int MaxItemId() const { return _content->ChildCount() - 1; }
    Engine::GameObject& GetFocusedChild() const { return _content->Child(_currentItem); }

    /// Past either end it stays at that end.
    void MoveToClild(int itemId, bool animated);
    /// Ignored while the last one is still under way.
    void OnSwipe(SwipeDirection direction);
    void SwipeLeft() { OnSwipe(SwipeDirection::Left); }
    void SwipeRigth() { OnSwipe(SwipeDirection::Right); }
    void SendFocusedMessage() const;

    void AddChildToContent(Engine::GameObject& item) { item.SetParent(_content); }
    void Clear();

    /// Both are raised as a move starts.
    Engine::Event<Engine::GameObject&> OnChange;
    Engine::Event<int> OnPageChange;

private:
    void OnSettled();

    Engine::Ref<Engine::GameObject> _content;
    /// May be null, as may the drag component.
    Engine::Ref<UIGalleryPoints> _pointDisplay;
    Engine::Ref<UIDragAndDrop> _dragComponent;

    Engine::Tween _slide;
    float _firstItemContentX = 0.0f;
    int _currentItem = 0;
    bool _isInitialized = false;
};

} // namespace UI
