#version 120
varying float light;

void main()
{
    if (light < -5.0)
        gl_FragColor = vec4(1.0, 0.0, 0.0, gl_Color.a);
    else
        gl_FragColor = vec4(gl_Color.rgb * light, gl_Color.a);
}
