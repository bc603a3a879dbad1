// The puffs of a volume cloud, whose vertex colour carries their lighting. They are large and soft, so one
// mip level is enough.
texture tex0

pass
    blend srcalpha one
    depthwrite off
    cull none
    lighting off
    color modulate
    alpha modulate
    filter linear
