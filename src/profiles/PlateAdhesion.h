#pragma once

// How far the slicing engine prints its platform adhesion (skirt, brim or
// raft) past a model's footprint on the plate.
struct PlateAdhesion
{
    float firstLayerOffset = 0; // how far the first layer's outline lies past the footprint
    float distance = 0;         // from that outline to the first line (the skirt's gap), or to the raft's edge
    float lineWidth = 0;        // of one skirt or brim line on the first layer
    int lines = 0;              // skirt or brim lines asked for; none for a raft
    float minimalLength = 0;    // lines are added until they are this long together
    // The other extruder, when it may print too, primes with lines of its
    // own around the skirt or brim until they are minimalLength long; 0
    // when it does not.
    float primeLineWidth = 0;

    // The reach past a w x d footprint standing alone: the outer edge of the
    // outermost line or of the raft; never below 0, since the layers above
    // the first take the whole footprint.
    float reachAround(float w, float d) const;
};
