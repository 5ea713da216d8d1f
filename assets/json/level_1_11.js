[
  {"time": 5, "timeInterval": 1.5, "monsterId": 4, "monsterType": 1, "monsterLevel": 11, "monsterGrade": 1, "count": 5, "path": ["1_11_1"]},
  {"time": 16, "timeInterval": 1.5, "monsterId": 18, "monsterType": 1, "monsterLevel": 11, "monsterGrade": 1, "count": 5, "path": ["1_11_2"]},
  {"time": 23, "timeInterval": 1.5, "monsterId": 29, "monsterType": 1, "monsterLevel": 11, "monsterGrade": 1, "count": 1, "path": ["1_11_1", "1_11_2", "1_11_3", "1_11_4", "1_11_5", "1_11_6"]},
  {"time": 27, "timeInterval": 1.5, "monsterId": 2, "monsterType": 1, "monsterLevel": 11, "monsterGrade": 1, "count": 6, "path": ["1_11_a", "1_11_b", "1_11_c"]},
  {"time": 38, "timeInterval": 1.5, "monsterId": 8, "monsterType": 1, "monsterLevel": 11, "monsterGrade": 1, "count": 6, "path": ["1_11_1", "1_11_2", "1_11_3", "1_11_4", "1_11_5", "1_11_6"]},
  {"time": 49, "timeInterval": 1.5, "monsterId": 5, "monsterType": 1, "monsterLevel": 11, "monsterGrade": 1, "count": 7, "path": ["1_11_1", "1_11_2", "1_11_3", "1_11_4", "1_11_5", "1_11_6"]},
  {"time": 56, "timeInterval": 1.5, "monsterId": 30, "monsterType": 1, "monsterLevel": 11, "monsterGrade": 1, "count": 1, "path": ["1_11_1", "1_11_2", "1_11_3", "1_11_4", "1_11_5", "1_11_6"]},
  {"time": 60, "timeInterval": 1.5, "monsterId": 12, "monsterType": 1, "monsterLevel": 11, "monsterGrade": 1, "count": 7, "path": ["1_11_a", "1_11_b", "1_11_c"]},
  {"time": 71, "timeInterval": 1.5, "monsterId": 4, "monsterType": 1, "monsterLevel": 11, "monsterGrade": 1, "count": 8, "path": ["1_11_1", "1_11_2", "1_11_3", "1_11_4", "1_11_5", "1_11_6"]},
  {"time": 82, "timeInterval": 1.5, "monsterId": 18, "monsterType": 1, "monsterLevel": 11, "monsterGrade": 1, "count": 8, "path": ["1_11_1", "1_11_2", "1_11_3", "1_11_4", "1_11_5", "1_11_6"]}
]
