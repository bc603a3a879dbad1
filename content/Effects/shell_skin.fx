// Discharge crawling over the player's ship or a jammed gun, faded by vertex alpha. It covers the paint,
// or on a pale hull it would only add up to white.
texture tex0

pass
    blend one invsrcalpha
    cull back
    fragment
        vec4 shade()
        {
            vec3 discharge = texture(tex0, uv).rgb;
            return vec4(discharge, 0.9 * discharge.r) * color.a;
        }
    end
