// A sun or a galaxy, whose light the sky behind it cannot push past white.
texture tex0

pass
    blend one invsrccolor
    address clamp
    filter linear
