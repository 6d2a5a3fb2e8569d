/*
 * Copies the position of a source object, and on request its rotation, to the constraint's own
 * object each time StepAll runs; only enabled constraints are in the roster that it walks.
 */
#include "engine/animation/ParentConstraint.h"

#include "engine/assets/Fields.h"
#include "engine/core/Static.h"
#include "engine/scene/Roster.h"

namespace Engine {

namespace {

Static<Roster<ParentConstraint>> constraints;

} // namespace

void ParentConstraint::Describe(Fields& fields) {
    fields("source", _source)("followsRotation", _followsRotation);
}

void ParentConstraint::OnEnable() {
    constraints->Add(this);
}

void ParentConstraint::OnDisable() {
    constraints->Remove(this);
}

void ParentConstraint::StepAll() {
    constraints->ForEach([](ParentConstraint& constraint) {
        // Without a source the object stays where it was last put.
        if (const GameObject* source = constraint._source) {
            constraint.Host().SetPosition(source->Position());
            if (constraint._followsRotation) {
                constraint.Host().SetRotation(source->Rotation());
            }
        }
    });
}

} // namespace Engine
