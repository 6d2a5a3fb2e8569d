#pragma once

#include "engine/core/Layers.h"
#include "engine/physics/Shapes.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <deque>

namespace Engine {

/// The enabled colliders in a tree of bounds, and the contacts between them.
class PhysicsWorld {
public:
    struct Proxy final : PoseListener {
        void OnPoseChanged() override;

        Collider* collider = nullptr;
        /// In order of enabling, and never used twice; 0 while the proxy is free. It orders contacts and breaks ties.
        std::uint64_t serial = 0;
        Shapes::Shape shape;
        Bounds bounds;
        btDbvtNode* leaf = nullptr;
        /// The object with the Rigidbody, as found when the collider's object had this parent.
        Ref<GameObject> body;
        const GameObject* parent = nullptr;
        bool hasMoved = false;
    };

    static PhysicsWorld& Instance();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// The colliders of these layers whose bounds touch `bounds`. Valid until the next call.
    const std::vector<const Proxy*>& Near(const Bounds& bounds, LayerMask mask);
    void Step();

private:
    enum class Phase { Enter, Stay, Exit };

    struct Contact {
        bool IsLive() const { return a->serial == serials.first && b->serial == serials.second; }
        friend bool operator<(const Contact& x, const Contact& y) { return x.serials < y.serials; }

        const Proxy* a;
        const Proxy* b;
        std::pair<std::uint64_t, std::uint64_t> serials;
    };

    void CatchUpWithMoves();
    void FindContacts();
    void Report(const Contact& contact, Phase phase);
    void Tell(const GameObject& object, Collider& other, bool isTrigger, Phase phase);

    btDbvt _tree;
    /// A deque, as proxies must stay where they are.
    std::deque<Proxy> _proxies;
    std::vector<int> _freeProxies;
    std::vector<Proxy*> _moved;
    std::uint64_t _lastSerial = 0;
    std::vector<Contact> _contacts;
    std::vector<Contact> _previousContacts;

    // Kept between calls only for their memory.
    btNodeStack _stack;
    std::vector<const Proxy*> _near;
    std::vector<Component*> _audience;
};

} // namespace Engine
