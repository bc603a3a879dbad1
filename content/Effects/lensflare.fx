// The lens flare: grey textures, tinted by the vertex colour and added to the picture.
texture tex0

pass
    blend one one
    color modulate
    address clamp
    filter linear
