[
  {"time": 2,  "monsterId": 16, "count": 6,  "timeInterval": 1,    "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_2"]},
  {"time": 8,  "monsterId": 26, "count": 3,  "timeInterval": 1.35, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_3"]},
  {"time": 13, "monsterId": 9,  "count": 15, "timeInterval": 0.45, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_2"]},
  {"time": 19, "monsterId": 26, "count": 5,  "timeInterval": 0.9,  "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_1"]},
  {"time": 24, "monsterId": 13, "count": 13, "timeInterval": 0.3,  "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_b"]},
  {"time": 35, "monsterId": 10, "count": 10, "timeInterval": 0.6,  "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_2"]},
  {"time": 40, "monsterId": 26, "count": 7,  "timeInterval": 0.75, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_3"]},
  {"time": 46, "monsterId": 13, "count": 16, "timeInterval": 0.3,  "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_c"]},
  {"time": 51, "monsterId": 16, "count": 5,  "timeInterval": 0.9,  "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_1"]},
  {"time": 55, "monsterId": 35, "count": 1,  "timeInterval": 0,    "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_2"]},
  {"time": 58, "monsterId": 36, "count": 1,  "timeInterval": 0,    "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_3"]},
  {"time": 69, "monsterId": 34, "count": 1,  "timeInterval": 0,    "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_2"]},
  {"time": 71, "monsterId": 16, "count": 13, "timeInterval": 0.75, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_2"]},
  {"time": 75, "monsterId": 26, "count": 13, "timeInterval": 0.45, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_1"]},
  {"time": 81, "monsterId": 9,  "count": 17, "timeInterval": 0.45, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_2"]},
  {"time": 85, "monsterId": 26, "count": 13, "timeInterval": 0.45, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_3"]},
  {"time": 91, "monsterId": 13, "count": 22, "timeInterval": 0.3,  "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["3_3_a"]}
]
