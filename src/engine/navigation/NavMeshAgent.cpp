/*
 * Walks agents over the newest navigation mesh through a Detour crowd. An order only marks the
 * agent; the crowd's step does the work, in a fixed sequence: adopt the newest mesh, steer each
 * agent that has a destination, update the simulation, then copy results back to the objects. An
 * agent holds a crowd slot only while it walks. The destination outlives the slot, so losing the
 * slot to a mesh change, an outside move or disabling just means joining again at a later step.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/assets/Fields.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/navigation/BakedNavMesh.h"
#include "engine/scene/Roster.h"

#include <DetourCrowd.h>

namespace Engine {

using Detail::BakedNavMesh;

namespace {

// Infinity exceeds any stopping distance, so a caller that compares the two never takes a waiting
// agent for one that has arrived.
constexpr float Pending = std::numeric_limits<float>::infinity();

Vector3 VectorAt(const float* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

} // namespace

// Carries the mask as a list of areas. NotWalkable is left out, so the default mask with all bits
// set comes back as 1 | 4 = 5, even if the list itself is unchanged.
void Transfer(const Slot& slot, NavAreaMask& mask) {
    std::vector<NavArea> areas;
    for (const NavArea area : {NavArea::Walkable, NavArea::BaseZone}) {
        if (mask.bits & NavAreaMask::Of(area).bits) {
            areas.push_back(area);
        }
    }
    Transfer(slot, areas);
    mask.bits = 0;
    for (const NavArea area : areas) {
        mask = mask | NavAreaMask::Of(area);
    }
}

/// The agents that are under way, on the newest mesh.
class Crowd {
public:
    static Crowd& Instance() {
        static Static<Crowd> crowd;
        return *crowd;
    }

    void Add(NavMeshAgent& agent) { _agents.Add(&agent); }

    // The slot has to go first: once off the roster, the agent would no longer be reached when the
    // crowd is replaced.
    void Remove(NavMeshAgent& agent) {
        Leave(agent);
        _agents.Remove(&agent);
    }

    // Does nothing for an agent without a slot, so callers need not check. A slot of 0 or more
    // implies a live crowd, because slots are given out only in Steer and taken back before the
    // crowd is reset.
    void Leave(NavMeshAgent& agent) {
        if (agent._slot >= 0) {
            _crowd->removeAgent(std::exchange(agent._slot, -1));
            --_walkerCount;
        }
    }

    void Step() {
        FollowMesh();
        if (!_mesh) {
            return;
        }
        _agents.ForEach([this](NavMeshAgent& agent) { Steer(agent); });
        // With no walkers or a paused clock the simulation is skipped, and objects stay where they
        // are. Steering has still run, so orders given during a pause are already filed.
        if (_walkerCount > 0 && Time::DeltaTime() > 0.0f) {
            _crowd->update(Time::DeltaTime(), nullptr);
            _agents.ForEach([this](NavMeshAgent& agent) { Move(agent); });
        }
    }

private:
    /// Any further agents wait for a free place.
    static constexpr int MaxWalkers = 512;
    static constexpr float MaxRadius = 1.0f;
    /// How far off the mesh an agent or its destination may lie.
    static constexpr float Reach = 8.0f;

    void FollowMesh() {
        const auto& meshes = BakedNavMesh::Active();
        const std::shared_ptr<BakedNavMesh> newest = meshes.empty() ? nullptr : meshes.back();
        if (newest == _mesh) {
            return;
        }
        // Order matters here: the agents give back their slots while the old crowd still exists,
        // and the crowd goes before the mesh it points into. Their destinations stay, so Steer
        // enters them into the new crowd.
        _agents.ForEach([this](NavMeshAgent& agent) { Leave(agent); });
        _crowd.reset();
        _mesh = newest;
        if (_mesh) {
            _crowd.reset(dtAllocCrowd());
            _crowd->init(MaxWalkers, MaxRadius, &_mesh->Mesh());
            // With three areas there is a filter for every mask.
            for (int mask = 0; mask < DT_CROWD_MAX_QUERY_FILTER_TYPE; ++mask) {
                // The filter's index equals its include flags, which lets ParametersOf pick a
                // filter straight from an agent's mask.
                _crowd->getEditableFilter(mask)->setIncludeFlags(static_cast<unsigned short>(mask));
            }
        }
    }

    // Looks within the agent's own radius first and widens to Reach only when that finds nothing.
    // The result is empty if both searches fail.
    std::optional<BakedNavMesh::Location> Locate(Vector3 position, const NavMeshAgent& agent) const {
        const auto close = _mesh->Nearest(position, agent._radius, agent._areas);
        return close ? close : _mesh->Nearest(position, Reach, agent._areas);
    }

    static dtCrowdAgentParams ParametersOf(const NavMeshAgent& agent) {
        dtCrowdAgentParams parameters{};
        parameters.radius = agent._radius;
        parameters.height = 1.0f;
        parameters.maxAcceleration = agent._acceleration;
        parameters.maxSpeed = agent._speed;
        // The ranges grow with the agent: a radius of 0.3 gives 0.9 for noticing neighbours and 9
        // for straightening the path.
        parameters.collisionQueryRange = agent._radius * 3.0f;
        parameters.pathOptimizationRange = agent._radius * 30.0f;
        parameters.separationWeight = 0.5f;
        parameters.updateFlags = DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS;
        // The remainder keeps the index within the filter table. A mask with all bits set becomes
        // 15, which still includes the three areas' bits 1, 2 and 4.
        parameters.queryFilterType = static_cast<unsigned char>(agent._areas.bits % DT_CROWD_MAX_QUERY_FILTER_TYPE);
        return parameters;
    }

    void Steer(NavMeshAgent& agent) {
        if (!agent._destination) {
            return;
        }
        // A position other than the one Move stored means something else has moved the object. The
        // crowd would drag it back, so the agent leaves and joins again from the new place.
        if (agent._slot >= 0 && agent.Host().Position() != agent._lastPosition) {
            Leave(agent);
        }
        const dtCrowdAgentParams parameters = ParametersOf(agent);
        if (agent._slot < 0) {
            const auto start = Locate(agent.Host().Position(), agent);
            // Detour reads three floats from the address of x, so Vector3 must keep x, y and z
            // side by side. A full crowd yields -1, and the agent tries again at the next step.
            agent._slot = start ? _crowd->addAgent(&start->position.x, &parameters) : -1;
            if (agent._slot < 0) {
                return;
            }
            ++_walkerCount;
            agent._lastPosition = agent.Host().Position();
            // A fresh slot knows no target, so the destination has to be requested again even if
            // it is an old one.
            agent._hasNewOrder = true;
        }
        // Sent at every step, so that a changed speed takes effect in the middle of a walk.
        _crowd->updateAgentParameters(agent._slot, &parameters);
        if (std::exchange(agent._hasNewOrder, false)) {
            if (const auto target = Locate(*agent._destination, agent)) {
                _crowd->requestMoveTarget(agent._slot, target->polygon, &target->position.x);
            } else {
                // Nothing walkable lies near the destination, so it is dropped, which also frees
                // the slot; Move then passes over this agent.
                agent.ResetPath();
            }
        }
    }

    void Move(NavMeshAgent& agent) {
        if (agent._slot < 0) {
            return;
        }
        const dtCrowdAgent& walker = *_crowd->getAgent(agent._slot);
        GameObject& object = agent.Host();
        const Vector3 heading = VectorAt(walker.vel).WithY(0.0f);
        const float stride = agent._speed * Time::DeltaTime();
        object.SetPosition(VectorAt(walker.npos));
        // Read back from the object rather than taken from the crowd, so that rounding in the
        // transform does not look like an outside move in Steer.
        agent._lastPosition = object.Position();
        // Below a tenth of full speed the direction is mostly jitter, so the object keeps its
        // rotation.
        if (heading.Magnitude() > agent._speed * 0.1f) {
            const Quaternion facing = Quaternion::LookRotation(heading);
            // The part of the remaining turn that fits into this frame: 720 degrees per second
            // over 0.02 s is 14.4 degrees, or 0.16 of a 90 degree turn.
            const float share = agent._angularSpeed * Time::DeltaTime() / Angle(object.Rotation(), facing);
            object.SetRotation(Slerp(object.Rotation(), facing, share));
        }
        if (walker.targetState != DT_CROWDAGENT_TARGET_VALID) {
            agent._remainingDistance = Pending;
            // ResetPath replaces the pending distance with 0, so a failed request reads as no
            // destination rather than as endless waiting.
            if (walker.targetState == DT_CROWDAGENT_TARGET_FAILED || walker.state != DT_CROWDAGENT_STATE_WALKING) {
                agent.ResetPath();
            }
            return;
        }
        // Adds up the legs from the agent through the corners the crowd has looked up, then a
        // straight line to the target. Legs of 3 and 4 with the target on the last corner give 7;
        // with more corners ahead the sum can fall short of the true path.
        Vector3 corner = VectorAt(walker.npos);
        float remaining = 0.0f;
        for (int i = 0; i < walker.ncorners; ++i) {
            const Vector3 next = VectorAt(&walker.cornerVerts[i * 3]);
            remaining += Distance(corner, next);
            corner = next;
        }
        agent._remainingDistance = remaining + Distance(corner, VectorAt(walker.corridor.getTarget()));
        // Several agents bound for one spot would keep each other from it for ever.
        const float slack = walker.nneis > 0 ? agent._radius * 2.0f : stride;
        // A lone agent at speed 3.5 covers 0.07 in 0.02 s, so the stopping distance of 0.1
        // decides; a faster one stops within a stride instead of overshooting. With neighbours and
        // a radius of 0.3 the limit is 0.6.
        if (agent._remainingDistance <= std::max(agent._stoppingDistance, slack)) {
            agent.ResetPath();
        }
    }

    Roster<NavMeshAgent> _agents;
    /// Held here as well, since the crowd points into it.
    std::shared_ptr<BakedNavMesh> _mesh;
    // Declared after the mesh and therefore destroyed before it.
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> _crowd{nullptr, dtFreeCrowd};
    // The number of agents with a slot; Steer and Leave must keep it in step with the slots.
    int _walkerCount = 0;
};

void Navigation::Step() {
    Crowd::Instance().Step();
}

void NavMeshAgent::Describe(Fields& fields) {
    fields("speed", _speed)("acceleration", _acceleration)("angularSpeed", _angularSpeed);
    fields("radius", _radius)("stoppingDistance", _stoppingDistance)("areas", _areas);
}

// Touches only the agent, so it also works while disabled or without a mesh. A walking agent keeps
// its slot and is redirected at the next step.
void NavMeshAgent::SetDestination(Vector3 destination) {
    _destination = destination;
    _hasNewOrder = true;
    _remainingDistance = Pending;
}

void NavMeshAgent::ResetPath() {
    _destination.reset();
    _remainingDistance = 0.0f;
    Crowd::Instance().Leave(*this);
}

void NavMeshAgent::OnEnable() {
    Crowd::Instance().Add(*this);
}

// Gives up the slot but not the destination, so enabling the agent again resumes the walk.
void NavMeshAgent::OnDisable() {
    Crowd::Instance().Remove(*this);
}

} // namespace Engine
