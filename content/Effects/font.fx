// Text. As in ui_glass.fx, the alpha of a font is multiplied in.
texture tex0

pass
    blend one invsrcalpha
    color texture
    alpha texture
    address clamp
    filter linear
