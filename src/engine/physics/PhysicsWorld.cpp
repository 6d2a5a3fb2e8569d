/*
 * Keeps a proxy for each enabled collider in a Bullet bounds tree, and turns overlaps into enter,
 * stay and exit calls. Pose changes only queue a proxy; shapes, bounds and tree are brought up to
 * date together, just before a query or a contact search. Step compares the contacts found now
 * with those of the step before, using serials rather than pointers because proxy slots are
 * reused. Listeners run only after the search is complete, so what they switch off is caught by a
 * check of the serials before each report.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Static.h"

namespace Engine {

namespace {

/// A collider may move this far before its place in the tree has to change.
constexpr float Slack = 0.4f;

Static<PhysicsWorld> world;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM({bounds.min.x, bounds.min.y, bounds.min.z}, {bounds.max.x, bounds.max.y, bounds.max.z});
}

} // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    return *world;
}

void PhysicsWorld::Proxy::OnPoseChanged() {
    // The flag keeps a proxy from being queued twice, however often its object moves between two
    // updates.
    if (!std::exchange(hasMoved, true)) {
        world->_moved.push_back(this);
    }
}

void PhysicsWorld::Add(Collider& collider) {
    if (_freeProxies.empty()) {
        _freeProxies.push_back(static_cast<int>(_proxies.size()));
        _proxies.emplace_back();
    }
    collider._proxy = _freeProxies.back();
    _freeProxies.pop_back();
    Proxy& proxy = _proxies[collider._proxy];
    proxy.collider = &collider;
    proxy.serial = ++_lastSerial;
    collider.Host().AddPoseListener(&proxy);
    // Queues the new proxy for its first shape and leaf. A reused slot may still be queued from
    // its former collider; that one entry then serves the new one.
    proxy.OnPoseChanged();
}

void PhysicsWorld::Remove(Collider& collider) {
    Proxy& proxy = _proxies[collider._proxy];
    collider.Host().RemovePoseListener(&proxy);
    if (proxy.leaf) {
        _tree.remove(std::exchange(proxy.leaf, nullptr));
    }
    // The proxy may still be in the queue of moves, where the null collider makes it skipped.
    // Serial 0 matches no recorded contact, since real serials start at 1, and the null body keeps
    // the free slot out of FindContacts.
    proxy.collider = nullptr;
    proxy.serial = 0;
    proxy.body = nullptr;
    _freeProxies.push_back(std::exchange(collider._proxy, -1));
}

void PhysicsWorld::CatchUpWithMoves() {
    for (Proxy* proxy : _moved) {
        proxy->hasMoved = false;
        if (!proxy->collider) {
            continue;
        }
        const GameObject& object = proxy->collider->Host();
        // The search up the hierarchy for a body is repeated only for a proxy not yet in the tree
        // or one whose direct parent has changed; other moves reuse the last answer.
        if (!proxy->leaf || proxy->parent != object.Parent()) {
            const Rigidbody* body = object.GetComponentInParent<Rigidbody>();
            proxy->body = body ? &body->Host() : nullptr;
            proxy->parent = object.Parent();
        }
        proxy->shape = proxy->collider->WorldShape();
        proxy->bounds = Shapes::BoundsOf(proxy->shape);
        btDbvtVolume volume = VolumeOf(proxy->bounds);
        if (proxy->leaf) {
            // Bullet leaves the tree alone while the leaf still contains the new volume, and
            // otherwise stores the volume grown by the slack. The exact bounds stay in the proxy.
            _tree.update(proxy->leaf, volume, Slack);
        } else {
            proxy->leaf = _tree.insert(volume, proxy);
        }
    }
    _moved.clear();
}

// Leaves can be larger than their colliders, so a result may lie slightly outside the query and
// callers still test the exact shape. The list is one shared buffer: finish with it before calling
// Near again.
const std::vector<const PhysicsWorld::Proxy*>& PhysicsWorld::Near(const Bounds& bounds, LayerMask mask) {
    struct Collector final : btDbvt::ICollide {
        Collector(std::vector<const Proxy*>& list, LayerMask layers) : found(list), mask(layers) {}

        void Process(const btDbvtNode* leaf) override {
            const auto* proxy = static_cast<const Proxy*>(leaf->data);
            if (mask.Contains(proxy->collider->Host().Layer())) {
                found.push_back(proxy);
            }
        }

        std::vector<const Proxy*>& found;
        LayerMask mask;
    };
    CatchUpWithMoves();
    _near.clear();
    Collector collector(_near, mask);
    _tree.collideTVNoStackAlloc(_tree.m_root, VolumeOf(bounds), _stack, collector);
    // The tree's own order depends on memory addresses.
    std::ranges::sort(_near, {}, &Proxy::serial);
    return _near;
}

void PhysicsWorld::FindContacts() {
    CatchUpWithMoves();
    _contacts.clear();
    for (const Proxy& proxy : _proxies) {
        if (!proxy.body) {
            continue;
        }
        // Only proxies with a body search, so a pair with a bodiless collider turns up once. Of
        // two bodies with serials 3 and 7, only the search from 3 records the pair. The proxy also
        // finds itself, but is passed over as part of the same body.
        for (const Proxy* other : Near(proxy.bounds, Layers::ContactsOf(proxy.collider->Host().Layer()))) {
            // Two bodies find each other; the older one reports.
            const bool isOurs = !other->body || (other->body != proxy.body && proxy.serial < other->serial);
            if (isOurs && Shapes::Overlap(proxy.shape, other->shape)) {
                _contacts.push_back({&proxy, other, {proxy.serial, other->serial}});
            }
        }
    }
    // Reused slots put proxies out of serial order. Step needs sorted lists for its binary
    // searches, and listeners thereby hear contacts in order of enabling.
    std::sort(_contacts.begin(), _contacts.end());
}

void PhysicsWorld::Step() {
    // The swap must come before the search, which clears and refills the current list. A listener
    // must not call Step itself, as that would change the lists being walked.
    std::swap(_contacts, _previousContacts);
    FindContacts();
    const auto isAmong = [](const Contact& contact, const std::vector<Contact>& contacts) {
        return std::binary_search(contacts.begin(), contacts.end(), contact);
    };
    for (const Contact& contact : _previousContacts) {
        if (!isAmong(contact, _contacts)) {
            Report(contact, Phase::Exit);
        }
    }
    for (const Contact& contact : _contacts) {
        Report(contact, isAmong(contact, _previousContacts) ? Phase::Stay : Phase::Enter);
    }
}

void PhysicsWorld::Report(const Contact& contact, Phase phase) {
    // Skips the contact if either collider was disabled since it was found, even if its slot
    // already belongs to another. A collider enabled again has a new serial, so its contacts start
    // over with an enter.
    if (!contact.IsLive()) {
        return;
    }
    // Taken beforehand: both sides hear of a contact even when the first switches a collider off.
    const std::array<Collider*, 2> colliders{contact.a->collider, contact.b->collider};
    const std::array<GameObject*, 2> bodies{contact.a->body, contact.b->body};
    const bool isTrigger = colliders[0]->IsTrigger() || colliders[1]->IsTrigger();
    for (std::size_t side = 0; side < 2; ++side) {
        const GameObject& object = colliders[side]->Host();
        Tell(object, *colliders[1 - side], isTrigger, phase);
        // A body on the collider's own object has just been told, and would otherwise hear the
        // contact twice.
        if (bodies[side] && bodies[side] != &object) {
            Tell(*bodies[side], *colliders[1 - side], isTrigger, phase);
        }
    }
}

void PhysicsWorld::Tell(const GameObject& object, Collider& other, bool isTrigger, Phase phase) {
    // Works on a copy, so that a listener may change the object's components while the loop runs.
    // Whether a component is enabled is asked just before its turn, so one switched off by an
    // earlier listener stays silent.
    _audience = object.Components();
    for (Component* component : _audience) {
        auto* listener = component->IsActiveAndEnabled() ? dynamic_cast<ContactListener*>(component) : nullptr;
        if (!listener) {
            continue;
        }
        Log::Shielded([&] {
            if (phase == Phase::Enter) {
                isTrigger ? listener->OnTriggerEnter(other) : listener->OnCollisionEnter({other});
            } else if (phase == Phase::Exit) {
                isTrigger ? listener->OnTriggerExit(other) : listener->OnCollisionExit({other});
            } else if (isTrigger) {
                listener->OnTriggerStay(other);
            }
        });
    }
}

} // namespace Engine
