// Contrails and rocket ribbons: the texture alone, added to the picture, from either side.
texture tex0

pass
    blend srcalpha one
    depthwrite off
    cull none
    lighting off
    color texture
    alpha texture
